// The main menu's more-games tile over the downloaded pictures: the position it cycles through
// ("LastShownMGIndex"), hiding without a picture, and which positions a tap may open.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/menu/more_games_tile.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/os/links.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/other_game_controller.hpp"
#include "tests/services/services_world.hpp"

namespace {

using services_test::ServicesWorld;

// The texture has to be added before the sprite, because the sprite is built around the texture
// loaded by that name. The 4 by 4 rectangle covers the whole picture.
pf::Ref<pf::Sprite> picture(const std::string& name) {
  pf::res::add_asset(name, std::make_unique<pf::Texture>(name, 4, 4));
  pf::res::add_asset(name + " (Sprite)", std::make_unique<pf::Sprite>(
                                             name + " (Sprite)", pf::res::load<pf::Texture>(name),
                                             pf::Rect{0, 0, 4, 4}));
  return pf::res::load<pf::Sprite>(name + " (Sprite)");
}

// The tile as the menu builds it, under a page that is switched on afterwards.
struct Tile {
  pf::SceneObject& page = content::ui::canvas("Menu", 0);
  OtherGameController* tile = nullptr;

  // Building under a switched-off page puts the tile's enabling off until set_active(true), so it
  // happens once and with the tile complete. The tile takes the stored position and the picture
  // lists then, so a test fills both before it constructs a Tile.
  Tile() {
    page.set_active(false);
    tile = &content::build_more_games_tile(page);
    page.set_active(true);
  }
  // The page stays on after construction, so false here means the tile has been hidden.
  bool shown() const { return tile->object().active_in_hierarchy(); }
  pf::UiButton& button() const { return *tile->object().get<pf::UiButton>(); }
};

TEST(OtherGameController, EachEnablingShowsTheNextPictureAndAMissingOneHidesTheTile) {
  struct Case {
    const char* name;
    std::optional<int> stored;  // "LastShownMGIndex"; none: absent
    int pictures;               // downloaded pictures (3 addresses unless 0)
    int missing;                // the position whose download failed, or -1
    int shown;                  // the position shown, -1 hidden
    int stored_after;
  };
  // The position shown is the stored one plus one, and a result outside the list goes to 0: with
  // three pictures 0 gives 1, 2 gives 0, and 7 and -5 give 0 too. The new position is stored even
  // when its picture is missing, so the next enabling moves past the gap; with no pictures the
  // stored 1 is left alone.
  const Case cases[] = {
      {"after the last: the first", 2, 3, -1, 0, 0},
      {"absent: the first", std::nullopt, 3, -1, 0, 0},
      {"the next", 0, 3, -1, 1, 1},
      {"past the end", 7, 3, -1, 0, 0},
      {"a negative stored position", -5, 3, -1, 0, 0},
      {"a missing picture hides it, the position moves on", 0, 3, 1, -1, 1},
      {"no pictures", 1, 0, -1, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    if (c.stored) pf::store::set_int("LastShownMGIndex", *c.stored);
    for (int i = 0; i < c.pictures; ++i) {
      w.ads->MgImgLinkList.push_back("https://promo.example/" + std::to_string(i) + ".png");
      w.ads->MgLinkToList.push_back("https://games.example/" + std::to_string(i));
      // A failed download keeps its place as an empty reference, so one position still means the
      // same game in all three lists.
      w.ads->MgImgList.push_back(i == c.missing ? pf::Ref<pf::Sprite>()
                                                : picture("mg" + std::to_string(i)));
    }
    Tile t;
    EXPECT_EQ(t.shown(), c.shown >= 0);
    EXPECT_EQ(pf::store::get_int("LastShownMGIndex", -1), c.stored_after);
    // A hidden tile has no shown position or picture to compare.
    if (c.shown < 0) continue;
    EXPECT_EQ(t.tile->OtherGameIndex, c.shown);
    EXPECT_EQ(t.tile->OtherGameImage->sprite.get(),
              w.ads->MgImgList[static_cast<size_t>(c.shown)].get());
    // It grows in from nothing.
    EXPECT_EQ(t.tile->object().transform().local_scale().x, 0);
    w.run_for(1.5);
    EXPECT_NEAR(t.tile->object().transform().local_scale().x, 1, 0.01);
  }
}

TEST(OtherGameController, ATapOpensTheShownGamesLinkAndAPictureWithoutOneIsNotTappable) {
  struct Case {
    const char* name;
    std::vector<std::string> links;
    int stored;
    std::optional<std::string> opened;
  };
  // The stored position is the one before the position shown: 0 shows picture 1, so the second
  // link is the one that counts, and 1 shows picture 2, which a list of one link doesn't reach.
  const Case cases[] = {
      {"a link", {"https://a", "market://details?id=b", "https://c"}, 0, "market://details?id=b"},
      {"an image without a link", {"https://a", "", "https://c"}, 0, std::nullopt},
      {"fewer links than images", {"https://a"}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    pf::store::set_int("LastShownMGIndex", c.stored);
    w.ads->MgLinkToList = c.links;
    // Three pictures in each case keep the tile visible, so only the links decide whether a tap
    // opens something.
    for (int i = 0; i < 3; ++i) {
      w.ads->MgImgLinkList.push_back("https://promo.example/" + std::to_string(i) + ".png");
      w.ads->MgImgList.push_back(picture("tap" + std::to_string(i)));
    }
    Tile t;
    ASSERT_TRUE(t.shown());
    EXPECT_EQ(t.button().click(), c.opened.has_value());
    const std::vector<std::string>& opened = w.engine.system<pf::Links>().opened();
    if (c.opened) {
      EXPECT_EQ(opened, std::vector<std::string>{*c.opened});
      EXPECT_FALSE(t.shown());  // closed after the tap
    } else {
      EXPECT_TRUE(opened.empty());
      t.tile->MGBtnClick();  // even called directly it indexes nothing past the links
      EXPECT_TRUE(w.engine.system<pf::Links>().opened().empty());
    }
  }
}

}  // namespace
