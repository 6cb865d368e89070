// The bike page as the menu scene builds it: what it shows for owned and locked bikes, buying,
// unlocking by a rewarded video, the arrows' bounds and the deferred outfit refresh.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/bike/bike_catalogue.hpp"
#include "content/content.hpp"
#include "content/start/service_object.hpp"
#include "menus/loading.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/texture.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "tests/support/ad_networks_script.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// Fixture for the bike page. It registers the content and builds the services before loading the
// menu scene, then keeps the page in `page` so that tests can call its handlers directly. The
// store, the frame loop and the engine come from TestWorld.
class BikePage : public pf::test::TestWorld {
 protected:
  Upgradepage* page = nullptr;
  content::Services services;

  BikePage() {
    // The selected bike is a static, so it outlives the scene and the test. It is set before the
    // menu loads and again in the destructor, otherwise a test that ends on bike 19 would leave
    // that index to the next one.
    Upgradepage::Bikeindexvalue = 0;
    LoadingPage::ShowUpgrade = true;
    content::register_all();
    services = content::build_service_object({.menu_load = false});
    pf::test::videos_fill_at_once();
    pf::scene::load("Menu");
    // The page is read from its static reference only after the scene has run two frames.
    frames(2);
    page = Upgradepage::Obj.get();
  }
  ~BikePage() override { Upgradepage::Bikeindexvalue = 0; }

  // Puts the page into a known state. The owned string, the coins and the index are written first
  // because the two checks that follow read them. The closing frame is needed too, since the name
  // and outfit change on a later pass and not inside CheckGuns().
  void show(int index, const std::string& owned, int coins) {
    pf::store::set_string(Upgradepage::Bikesunlocked, owned);
    pf::store::set_int(Upgradepage::Totalcash, coins);
    Upgradepage::Bikeindexvalue = index;
    page->CheckGuns();
    page->CheckCashfunc();
    frames(1);
  }
  // An empty reference counts as off, so an EXPECT_FALSE on this also passes when the object is
  // missing. Only the object's own flag is read, not its parents'.
  static bool on(const Ref<SceneObject>& o) { return o && o->active_self(); }
  std::string price() const { return page->_Pricetext->text; }
  int shown_models() const {
    int n = 0;
    for (const Ref<SceneObject>& m : page->Allguns) n += on(m) ? 1 : 0;
    return n;
  }
};

TEST_F(BikePage, ShowsPlayForAnOwnedBikeAndBuyWatchAndPriceForALockedOne) {
  struct Case {
    const char* name;
    std::string owned;
    int index;
    bool owned_now;
  };
  // The owned string has one character per bike, with '1' for owned, and the index counts from 0.
  // "1001" therefore owns bikes 0 and 3, while "11" has no character at index 5 and that bike
  // reads as locked. The 23-character strings run past the last bike, which is index 19.
  const Case cases[] = {
      {"fresh install, first bike", Upgradepage::Defaultbikesunlocked, 0, true},
      {"second bike locked", Upgradepage::Defaultbikesunlocked, 1, false},
      {"bought later", "1001" + std::string(19, '0'), 3, true},
      // A string from an older save, shorter than the catalogue: the missing bikes are locked.
      {"past a short stored string", "11", 5, false},
      {"last bike", std::string(23, '1'), 19, true},
  };
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With zero coins, the buy and watch buttons must appear for a locked bike whether or not it
    // can be afforded.
    show(c.index, c.owned, 0);
    const content::BikeSpec& bike = content::k_bikes[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(on(page->Playbutton), c.owned_now);
    EXPECT_EQ(on(page->Buytbutton), !c.owned_now);
    EXPECT_EQ(on(page->WatchToUnlockBtn), !c.owned_now);
    EXPECT_EQ(price(), c.owned_now ? "AVAILABLE" : std::to_string(bike.cost));
    EXPECT_EQ(page->Assignpower->text, std::to_string(bike.power));
    EXPECT_EQ(page->Assigndamage->text, std::to_string(bike.damage));
    EXPECT_EQ(page->Assignbullets->text, std::to_string(bike.bullets));
    // The count and the next check belong together: one model is on, and it is the one at the
    // chosen index.
    EXPECT_EQ(shown_models(), 1);
    EXPECT_TRUE(on(page->Allguns[static_cast<std::size_t>(c.index)]));
    EXPECT_EQ(page->Bikenametext->text, bike.name);
    EXPECT_EQ(page->Alltoprender->material()->main_texture,
              "Jersey/jersy" + std::to_string(c.index));
    // An arrow that leads nowhere is dimmed to half alpha: the previous one at index 0, the next
    // one at index 19.
    EXPECT_FLOAT_EQ(page->Previousbutton->color.a, c.index == 0 ? 0.5f : 1);
    EXPECT_FLOAT_EQ(page->Nextbutton->color.a, c.index == 19 ? 0.5f : 1);
  }
}

// The share of a picture's pixels within `tol` a channel of colour c.
float share_of(const pf::Texture& t, pf::Color c, float tol) {
  // Pixels are four bytes each, red, green, blue and alpha. Only fully opaque ones can match, but
  // the share is taken over the whole picture, clear background included, which is why the tests
  // ask for as little as 1%.
  const std::vector<uint8_t>& px = t.pixels();
  int n = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    n += std::fabs(px[i] / 255.0f - c.r) <= tol && std::fabs(px[i + 1] / 255.0f - c.g) <= tol &&
         std::fabs(px[i + 2] / 255.0f - c.b) <= tol && px[i + 3] == 255;
  return static_cast<float>(n) / static_cast<float>(px.size() / 4);
}

TEST_F(BikePage, EachModelIsItsBikeDrawnAsInTheLevelsInItsColoursAndOutfit) {
  ASSERT_TRUE(page);
  for (int index : {0, 4, 19}) {
    SCOPED_TRACE(index);
    show(index, std::string(23, '1'), 0);
    const pf::UiImage* picture =
        page->Allguns[static_cast<std::size_t>(index)]->get_in_children<pf::UiImage>();
    ASSERT_TRUE(picture && picture->shown_sprite() && picture->shown_sprite()->texture());
    const pf::Texture& t = *picture->shown_sprite()->texture();
    const content::BikeSpec& bike = content::k_bikes[static_cast<std::size_t>(index)];
    // A tolerance of 0.02 allows about 5 of 255 steps per channel and 0.15 about 38, so the jersey
    // may stray much further from its listed colour than the body may.
    EXPECT_GT(share_of(t, bike.body, 0.02f), 0.01f) << "the frame and tank";
    EXPECT_GT(share_of(t, bike.jacket, 0.15f), 0.01f) << "the jersey";
    // Byte 3 is the alpha of the first pixel, which lies in a corner.
    EXPECT_EQ(t.pixels()[3], 0) << "the corner shows the page through";
  }
}

TEST_F(BikePage, BuyingShortOfCoinsChangesNothingAndWithEnoughTakesThePriceOnce) {
  const int cost = content::k_bikes[1].cost;
  // One coin short is the nearest amount that must still be refused.
  show(1, Upgradepage::Defaultbikesunlocked, cost - 1);
  page->Purchasegunnow();
  EXPECT_TRUE(on(page->Notenoughcoinstxt));
  EXPECT_EQ(Upgradepage::CheckCash(), cost - 1);
  EXPECT_FALSE(Upgradepage::Owned(1));
  EXPECT_TRUE(on(page->Buytbutton));

  // The extra 600 makes the charge exact to check: the balance must end at 600, which neither a
  // second charge nor a missed one would give.
  show(1, Upgradepage::Defaultbikesunlocked, cost + 600);
  page->Purchasegunnow();
  EXPECT_EQ(Upgradepage::CheckCash(), 600);
  EXPECT_TRUE(Upgradepage::Owned(1));
  EXPECT_TRUE(on(page->Playbutton));
  EXPECT_FALSE(on(page->Buytbutton));
  EXPECT_EQ(price(), "AVAILABLE");
  EXPECT_EQ(page->Availablecahtext->text, "600");
}

// Another copy of the game holds the store's write lock: the purchase is not made, so neither
// the price nor the bike changes hands, nothing is reported as bought and a toast says why.
TEST_F(BikePage, APurchaseTheStoreRefusesTakesNoCoinsAndGivesNoBike) {
  const int cost = content::k_bikes[1].cost;
  // The coins match the price exactly, so the refusal can only come from the store and the "not
  // enough coins" text has to stay off.
  show(1, Upgradepage::Defaultbikesunlocked, cost);
  // With no waiting time the purchase fails at once instead of holding up the test until the lock
  // is free.
  engine.store().set_change_wait(std::chrono::milliseconds(0));
  std::unique_ptr<pf::KeyValueStore> other =
      pf::KeyValueStore::open(data.path() / pf::k_store_file_name);
  ASSERT_TRUE(other->change([&] { other->set_int("other copy", 1); }));
  // The tap starts just before the purchase, so the log check at the end looks at this attempt.
  pf::test::LogTap log;
  page->Purchasegunnow();
  EXPECT_EQ(Upgradepage::CheckCash(), cost);
  EXPECT_FALSE(Upgradepage::Owned(1));
  EXPECT_FALSE(on(page->Notenoughcoinstxt));
  EXPECT_EQ(AdManager::instance->ToastMsg->text, AdManager::k_not_saved_toast);
  EXPECT_FALSE(log.contains("bought bike"));
}

TEST_F(BikePage, AWatchedVideoUnlocksTheShownBikeWithoutCoinsAndASkippedOneOnlyRefreshes) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "skipped");
    // Each round writes the default string again, so the watched round starts from a locked bike
    // too.
    show(2, Upgradepage::Defaultbikesunlocked, 100);
    page->WatchToUnlockNow();
    ASSERT_TRUE(pf::test::finish_video(engine, watched));
    EXPECT_EQ(Upgradepage::Owned(2), watched);
    EXPECT_EQ(Upgradepage::CheckCash(), 100);
    EXPECT_EQ(on(page->Playbutton), watched);
    EXPECT_EQ(price(), watched ? "AVAILABLE" : std::to_string(content::k_bikes[2].cost));
  }
}

TEST_F(BikePage, WatchingWithoutAnAdManagerLeavesTheBikeLocked) {
  show(2, Upgradepage::Defaultbikesunlocked, 0);
  // The manager is taken away only for the one call and put back before the checks, so a failing
  // check can't leave the static empty for the teardown.
  Ref<AdManager> kept = AdManager::instance;
  AdManager::instance = {};
  pf::test::LogTap log;
  page->WatchToUnlockNow();
  AdManager::instance = kept;
  EXPECT_FALSE(Upgradepage::Owned(2));
  EXPECT_TRUE(log.contains("no ad manager"));
}

TEST_F(BikePage, TheArrowsStopAtTheFirstAndLastBike) {
  show(0, Upgradepage::Defaultbikesunlocked, 0);
  page->Prevbuttonclicked();
  EXPECT_EQ(Upgradepage::Bikeindexvalue, 0);
  page->Nextbuttonclicked();
  EXPECT_EQ(Upgradepage::Bikeindexvalue, 1);
  // From index 1, thirty more steps would reach 31, well past the end, so the index has to be held
  // at the last bike.
  for (int i = 0; i < 30; ++i) page->Nextbuttonclicked();
  EXPECT_EQ(Upgradepage::Bikeindexvalue, static_cast<int>(content::k_bikes.size()) - 1);
  page->Prevbuttonclicked();
  EXPECT_EQ(Upgradepage::Bikeindexvalue, static_cast<int>(content::k_bikes.size()) - 2);
}

TEST_F(BikePage, SeveralRefreshesInOneFrameChangeTheOutfitOnce) {
  show(0, Upgradepage::Defaultbikesunlocked, 0);
  page->AllHelmets.clear();  // each outfit change now warns once about the missing helmet
  pf::test::LogTap log;
  page->Nextbuttonclicked();
  page->Nextbuttonclicked();
  page->Nextbuttonclicked();
  EXPECT_EQ(page->Bikenametext->text, content::k_bikes[0].name);  // not before the next pass
  frames(2);
  int changes = 0;
  // Each matching line adds one, so three clicks that each changed the outfit would give 3 instead
  // of 1.
  for (const auto& line : log.lines()) changes += line.text.find("no helmet") != std::string::npos;
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(page->Bikenametext->text, content::k_bikes[3].name);
}

}  // namespace
