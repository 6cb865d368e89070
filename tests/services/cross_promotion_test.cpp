// The cross-promotion feed against a loopback server: which entry of the category document is
// used, the links it may set, images that fail, the more-games downloads, and the menu house ad
// that the menu load opens.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "content/start/service_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/net/reachability.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/os/links.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/screenshots.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/ad_manager.hpp"
#include "services/deployment_settings.hpp"
#include "services/exit_pop_up.hpp"
#include "services/menu_ad_page.hpp"
#include "services/welcome_gift_page.hpp"
#include "tests/services/start_up_launch.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::test::LoopbackServer;

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fixture(const char* name) {
  return read_file(std::string(BIKEGAME_FIXTURES) + "/" + name);
}

// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// A PNG of w x h pixels; the tests tell the pictures apart by their widths.
std::string png(int w, int h) {
  pf::test::TempDir dir;
  pf::Canvas canvas(w, h);
  canvas.clear({0.2f, 0.6f, 0.9f, 1});
  const auto file = dir.path() / "picture.png";
  EXPECT_TRUE(pf::write_png(canvas, file, nullptr));
  return read_file(file);
}

// A launch from the start-up scene with both remote documents and the images on a loopback
// server ("IMAGES" in a document stands for the image folder).
struct Launch : services_test::StartUpLaunch {
  struct Options {
    std::string promotion = "";      // the Driving document; none served when empty
    std::string configuration = "";  // allcomman.xml; none served when empty
    std::string folder = "";         // CrossPromotionFolder; the server's when empty
    bool online = true;
    bool welcome_gift_taken = false;
  };

  explicit Launch(const Options& o) {
    const std::string images = server.url("/img");
    if (!o.promotion.empty())
      server.serve("/promo/PromotionXmls/Driving.xml",
                   {200, replaced(o.promotion, "IMAGES", images)});
    if (!o.configuration.empty())
      server.serve("/allcomman.xml", {200, replaced(o.configuration, "IMAGES", images)});
    server.serve("/img/menu.png", {200, png(40, 20)});
    server.serve("/img/exit.png", {200, png(30, 10)});
    server.serve("/img/common.png", {200, png(20, 10)});
    server.serve("/img/other.png", {200, png(10, 10)});
    open(server.url("/allcomman.xml"), o.folder.empty() ? server.url("/promo/") : o.folder,
         o.online);
    if (o.welcome_gift_taken) claim_welcome_gift();
    start();
  }
};

int width(const pf::Ref<pf::Sprite>& s) {
  return s && s->texture() ? s->texture()->width() : 0;
}

TEST(CrossPromotion, TheAppsOwnEntryWinsOverCommonAndOnlySafeLinksAreKept) {
  const std::string doc = fixture("Driving.xml");
  struct Case {
    const char* name;
    Launch::Options options;
    int menu_width, exit_width;  // 0: no picture
    std::string menu_link, exit_link;
    const char* warning;
  };
  const Case cases[] = {
      {"the app's own entry",
       {.promotion = doc},
       40,
       30,
       "market://details?id=com.bikegame.truck",
       "https://games.bikegame.example/truck",
       nullptr},
      {"no entry of its own: the common one",
       {.promotion = replaced(doc, "com.bikegame.stunt", "com.another.game")},
       20,
       0,
       "https://games.bikegame.example/common",
       "",
       nullptr},
      {"neither its own nor the common entry",
       {.promotion = replaced(replaced(doc, "com.bikegame.stunt", "com.a"), "common", "com.b")},
       0,
       0,
       "",
       "",
       nullptr},
      {"unsafe links",
       {.promotion =
            replaced(replaced(doc, "market://details?id=com.bikegame.truck", "javascript:alert(1)"),
                     "https://games.bikegame.example/truck", "http://games.bikegame.example/t")},
       40,
       30,
       "",
       "",
       "ignored: not an https or store link"},
      {"an exit image without its link ends the read",
       {.promotion = replaced(doc, R"(Elinkto="https://games.bikegame.example/truck")", "")},
       0,
       0,
       "market://details?id=com.bikegame.truck",
       "",
       nullptr},
      {"a folder that is not https",
       {.promotion = doc, .folder = "http://promo.bikegame.example/"},
       0,
       0,
       "",
       "",
       "cross-promotion folder ignored"},
      {"offline", {.promotion = doc, .online = false}, 0, 0, "", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::test::LogTap log;
    Launch l(c.options);
    l.settle();
    AdManager& ads = l.ads();
    EXPECT_EQ(width(ads.menuAdImg), c.menu_width);
    EXPECT_EQ(width(ads.ExitAdImg), c.exit_width);
    EXPECT_EQ(ads.MenuAdLinkTo, c.menu_link);
    EXPECT_EQ(ads.ExitAdLinkTo, c.exit_link);
    // The page shows what arrived, and nothing when nothing did.
    ASSERT_TRUE(MenuAdPage::instance && MenuAdPage::instance->MenuAdImg);
    EXPECT_EQ(MenuAdPage::instance->MenuAdImg->sprite.get(), ads.menuAdImg.get());
    ASSERT_TRUE(ExitPopUp::instance && ExitPopUp::instance->ExitAdImg);
    const pf::Sprite* exit_shown = ExitPopUp::instance->ExitAdImg->sprite.get();
    if (c.exit_width) {
      EXPECT_EQ(exit_shown, ads.ExitAdImg.get());
    } else {
      EXPECT_NE(width(ExitPopUp::instance->ExitAdImg->sprite), 30);  // the scene's picture
    }
    if (c.warning) {
      EXPECT_TRUE(log.contains(c.warning));
    }
    EXPECT_EQ(l.server.requests("/img/other.png"), 0);
    if (!c.menu_width) {
      // Without a house-ad picture the menu waits for its 4 s and opens no ad.
      EXPECT_EQ(l.menu_builds, 0);
      l.engine->run_for(4.2);
      EXPECT_EQ(l.menu_builds, 1);
      EXPECT_FALSE(ads.IsMenuAdOpened);
    }
  }
}

TEST(CrossPromotion, AFailedHouseAdPictureLeavesNoAd) {
  for (const bool not_a_picture : {false, true}) {
    SCOPED_TRACE(not_a_picture ? "not a picture" : "404");
    Launch l({.promotion = fixture("Driving.xml")});
    l.server.serve("/img/menu.png", not_a_picture ? LoopbackServer::Answer{200, "<html/>"}
                                                  : LoopbackServer::Answer{404, "gone"});
    l.server.serve("/img/exit.png", {500, ""});
    l.settle();
    EXPECT_EQ(l.server.requests("/img/menu.png"), 1);
    EXPECT_FALSE(l.ads().menuAdImg);
    EXPECT_FALSE(l.ads().ExitAdImg);
    EXPECT_FALSE(MenuAdPage::instance->MenuAdImg->sprite);
    l.engine->run_for(6);
    EXPECT_EQ(l.menu_builds, 1);
    EXPECT_FALSE(l.ads().IsMenuAdOpened);
    EXPECT_FALSE(MenuAdPage::instance->object().active_self());
  }
}

TEST(CrossPromotion, MoreGamesImagesDownloadInOrderARepeatedOneIsCopiedAndAFailedOneStaysEmpty) {
  std::string configuration = fixture("allcomman.xml");
  const size_t from = configuration.find("<moregames");
  configuration.replace(
      from, configuration.find("/>", from) + 2 - from,
      R"(<moregames IsMgOn="1" mgImgLink1="IMAGES/a.png" mgLinkto1="https://l/a" )"
      R"(mgImgLink2="IMAGES/b.png" mgLinkto2="https://l/b" )"
      R"(mgImgLink3="IMAGES/a.png" mgImgLink4="IMAGES/c.png"/>)");
  Launch l({.configuration = configuration});
  l.server.serve("/img/a.png", {200, png(11, 4)});
  l.server.serve("/img/b.png", {404, ""});
  l.server.serve("/img/c.png", {200, png(13, 4)});
  l.settle();
  const std::vector<pf::Ref<pf::Sprite>>& slots = l.ads().MgImgList;
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(width(slots[0]), 11);
  EXPECT_FALSE(slots[1]);  // failed: absent, the chain goes on
  EXPECT_EQ(slots[2].get(), slots[0].get());
  EXPECT_EQ(width(slots[3]), 13);  // an image without a link is still fetched
  EXPECT_EQ(l.server.requests("/img/a.png"), 1);
  EXPECT_EQ(l.server.requests("/img/c.png"), 1);
  EXPECT_EQ(slots[0]->pivot().x, 0);
  EXPECT_EQ(slots[0]->pivot().y, 0);
}

TEST(CrossPromotion, TheHouseAdShowsAfterItsDelayOnTheMenuAndItsCloseButtonComes2Point5sLater) {
  // The welcome gift is behind the player: the picture's arrival loads the menu at once.
  Launch l({.promotion = fixture("Driving.xml"), .welcome_gift_taken = true});
  l.ads().menuAdDelay = 1.5f;
  ASSERT_TRUE(pf::test::run_until(*l.engine, [&] { return l.menu_at.has_value(); }));
  EXPECT_LT(*l.menu_at, 1.0);
  EXPECT_TRUE(l.ads().IsMenuAdOpened);
  MenuAdPage& page = *MenuAdPage::instance;
  const double opened = pf::time::now();
  while (!page.object().active_self() && pf::time::now() < opened + 3) l.engine->step_frame();
  EXPECT_NEAR(pf::time::now() - opened, 1.5, 0.05);
  EXPECT_EQ(page.MenuAdImg->sprite.get(), l.ads().menuAdImg.get());
  l.engine->run_for(2.4);
  EXPECT_NEAR(page.CloseBtn->transform().local_scale().x, 0, 0.01);  // not yet growing
  l.engine->run_for(0.6);
  EXPECT_NEAR(page.CloseBtn->transform().local_scale().x, 1, 0.01);
  EXPECT_NEAR(page.MenuAdImg->tint().a, 1, 0.01);

  // A tap on the picture opens the promoted game's page and closes the ad, once per run.
  ASSERT_TRUE(page.MenuAdImg->object().get<pf::UiButton>()->click());
  EXPECT_EQ(l.engine->system<pf::Links>().opened(),
            (std::vector<std::string>{"market://details?id=com.bikegame.truck"}));
  EXPECT_FALSE(page.object().active_self());
  EXPECT_EQ(l.menu_builds, 1);
}

}  // namespace
