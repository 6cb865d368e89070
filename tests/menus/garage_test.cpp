// The garage as the menu scene builds it, opened from the bike page: stepping, choosing and
// buying in each category with the garage coins, the showroom's bike and outfit, its spin and
// slide under a drag, share-to-unlock, and the chosen outfit on the level's rider.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content.hpp"
#include "content/run.hpp"
#include "content/start/service_object.hpp"
#include "menus/bike_upgrade_menu.hpp"
#include "menus/loading.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/player_pref_manager.hpp"
#include "menus/showroom_controls.hpp"
#include "menus/upgrade_controller_zk.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "ride/bike_drive.hpp"
#include "ride/bike_upgrade.hpp"
#include "ride/rbike.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;
using Garage = UpgradeController_ZK;

// Fixture that opens the garage as a player does, through the menu and its button, so each test
// starts with the garage up. Run state is reset both before and after, because the chosen items
// and the selected level are kept in statics that would otherwise carry over.
class GarageTest : public pf::test::TestWorld {
 protected:
  content::Services services;

  GarageTest() {
    content::reset_run_state();
    LoadingPage::ShowUpgrade = true;
    content::register_all();
    // The drag tests press at fixed pixels and project the bike to the screen, so the screen size
    // has to be set before the menu is built.
    engine.system<pf::Input>().set_screen_size(1280, 720);
    services = content::build_service_object({.menu_load = false});
    open_garage();
  }
  ~GarageTest() override { content::reset_run_state(); }

  // Kept apart from the constructor so that a test can load the menu a second time and see what
  // was really stored.
  void open_garage() {
    pf::scene::load("Menu");
    frames(2);
    click("BikeGarageButton");
    run_for(1.5);  // the bike page goes down, the garage comes up, the bike slides in
  }
  // Presses a button by its object name and runs one frame. The ASSERTs return from this helper
  // only, so after a failed click the calling test still carries on.
  void click(const char* name) {
    SceneObject* o = SceneObject::find(name).get();
    ASSERT_TRUE(o) << name;
    ASSERT_TRUE(o->get<pf::UiButton>()->click()) << name;
    frames(1);
  }
  // Waits out the whole step, because the garage ignores an arrow pressed while one is running.
  void step(const char* arrow) {
    click(arrow);
    run_for(0.5);  // a step takes 0.41 s
  }
  static Garage& garage() { return *Garage::mee; }
  static BikeUpgrade_Menu& showroom() { return *SceneObject::find_of_type<BikeUpgrade_Menu>(); }
  // Unlike a check of the object's own flag, this is false when a parent panel is hidden. A name
  // that isn't found also counts as off.
  static bool on(const char* name) {
    const Ref<SceneObject> o = SceneObject::find(name);
    return o && o->active_in_hierarchy();
  }
  // One flag per item, where 0 means owned and 1 means locked, the opposite of the bike page's
  // string. Items count from 1 and flags from 0, so item 2 is flag 1.
  static std::vector<int> stored_flags(const std::string& key) {
    return PlayerPrefManager::getIntArrayVal(key, 1, Garage::k_items);
  }
  // Looks at direct children only and gives null when none has the name.
  static SceneObject* child(SceneObject& parent, std::string_view name) {
    for (pf::Transform* t : parent.transform().children())
      if (t->object().name() == name) return &t->object();
    return nullptr;
  }
  // A missing bike, part or material gives an empty string, so a check against a texture name
  // fails instead of crashing.
  static std::string texture_of(const char* part) {
    SceneObject* o = showroom().Bike ? child(*showroom().Bike, part) : nullptr;
    const pf::Material* m = o ? o->get<pf::Renderer>()->drawn_material(0) : nullptr;
    return m ? m->main_texture : "";
  }
};

TEST_F(GarageTest, BuysTheSecondItemOfEachCategoryOnceAndOnlyInThatCategory) {
  struct Case {
    const char* category;
    int coins;
    bool owned_before;
    bool bought;
    int coins_after;
  };
  // The second item costs 5000 in "Bike" and "Pack", 200 in "Jersey", 100 in "Helmet" and
  // "Pants".
  const Case cases[] = {
      {"Bike", 5000, false, true, 0},   {"Bike", 4999, false, false, 4999},
      {"Jersey", 250, false, true, 50}, {"Jersey", 199, false, false, 199},
      {"Helmet", 150, false, true, 50}, {"Helmet", 99, false, false, 99},
      {"Pants", 100, false, true, 0},   {"Pack", 5000, false, true, 0},
      {"Pack", 10, false, false, 10},   {"Helmet", 500, true, false, 500},
  };
  ASSERT_TRUE(Garage::mee);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " with " + std::to_string(c.coins));
    // The cases share one garage, so all five categories are locked again before each of them.
    for (int i = 0; i < 5; ++i)
      PlayerPrefManager::setIntArrayVal(Garage::CategoryKey(i), std::vector<int>(15, 1));
    // The store key is found through the category's position in the selections list, so the table
    // can use plain names.
    const std::string key = Garage::CategoryKey(static_cast<int>(
        std::find(Garage::selections.begin(), Garage::selections.end(), c.category) -
        Garage::selections.begin()));
    if (c.owned_before) {
      std::vector<int> flags(Garage::k_items, 1);
      flags[1] = 0;
      PlayerPrefManager::setIntArrayVal(key, flags);
    }
    PlayerPrefManager::SET_COINS(c.coins);
    // The item number carries over between cases. Going back to 1 makes the single step below land
    // on item 2.
    garage().currentItem = 1;
    click(("Garage" + std::string(c.category)).c_str());
    step("GarageNextButton");
    ASSERT_EQ(garage().currentItemSelectedIndex, 2);
    EXPECT_EQ(on("GarageBuyButton"), !c.owned_before);
    // The alert opens even when the coins don't suffice; the refusal comes only at the
    // confirmation. With 4999 of 5000 coins, "Yes" leaves both the coins and the flag alone.
    if (!c.owned_before) {
      click("GarageBuyButton");
      EXPECT_TRUE(on("GarageBuyAlert"));
      click("GarageBuyYes");
      // A second confirmation of the same item costs nothing more.
      garage().BuyItemYes();
      frames(1);
    }
    EXPECT_EQ(PlayerPrefManager::GET_COINS(), c.coins_after);
    const bool free = c.owned_before || c.bought;
    EXPECT_EQ(stored_flags(key)[1], free ? 0 : 1);
    EXPECT_EQ(on("GarageBuyButton"), !free);
    // The coin label is compared only where a purchase was tried, as SET_COINS above writes the
    // amount without going through the garage.
    if (!c.owned_before) {
      EXPECT_EQ(pf::SceneObject::find("GarageCoins")->get<pf::UiText>()->text,
                std::to_string(c.coins_after));
    }
    // No other category gained anything.
    for (int i = 0; i < 5; ++i)
      if (Garage::CategoryKey(i) != key) {
        EXPECT_EQ(stored_flags(Garage::CategoryKey(i))[1], 1);
      }
  }
}

TEST_F(GarageTest, EveryUnlockSurvivesAReloadOfTheMenu) {
  PlayerPrefManager::SET_COINS(1000);
  click("GarageHelmet");
  step("GarageNextButton");
  click("GarageBuyButton");
  click("GarageBuyYes");
  // Changing category keeps the item number. The helmet step ended on item 2, so the next step
  // reaches jersey 3 and not jersey 2.
  click("GarageJersey");
  step("GarageNextButton");
  click("GarageBuyButton");
  click("GarageBuyYes");
  EXPECT_EQ(PlayerPrefManager::GET_COINS(), 1000 - 100 - 400);  // helmet 2, then jersey 3
  open_garage();
  // Jersey 2 has to stay locked although jersey 3 was bought, and the bikes were never touched, so
  // a flag saved under the wrong item or key would show here.
  for (const auto& [category, item, free] : {std::tuple{"GarageHelmet", 2, true},
                                             {"GarageJersey", 3, true},
                                             {"GarageJersey", 2, false},
                                             {"GarageBike", 2, false},
                                             {"GarageBike", 3, false}}) {
    SCOPED_TRACE(std::string(category) + " " + std::to_string(item));
    click(category);
    garage().chooseItem(item);
    EXPECT_EQ(on("GarageBuyButton"), !free);
  }
}

TEST_F(GarageTest, ArrowsStopAtBothEndsAndAStepInProgressRefusesAnother) {
  // Opening the garage chooses nothing: the rider keeps the chosen bike's outfit.
  EXPECT_FALSE(BikeUpgrade::OutfitFromGarage);
  EXPECT_FALSE(on("GarageBuyButton"));
  EXPECT_EQ(garage()._NameTxt->text, "Stingray VZR");
  EXPECT_FALSE(on("GaragePrevButton"));
  click("GarageNextButton");
  // The button itself accepts this press, or click() would fail, so it is the garage that drops
  // it. The item ends at 2, not 3.
  click("GarageNextButton");  // while the first step runs
  run_for(0.5);
  EXPECT_EQ(garage().currentItem, 2);
  // Thirteen steps from item 2 reach 15, the last one, where the next arrow disappears.
  for (int i = 2; i < Garage::k_items; ++i) step("GarageNextButton");
  EXPECT_EQ(garage().currentItem, 15);
  EXPECT_FALSE(on("GarageNextButton"));
  EXPECT_TRUE(on("GaragePrevButton"));
  EXPECT_EQ(garage()._NameTxt->text, "FZ SQ V2.2");
  EXPECT_EQ(garage().itemPriceTxt->text, "3000000");  // the "Pack" category's last price
}

TEST_F(GarageTest, ChoosingShowsTheItemOnTheShowroomBike) {
  // Jersey and pants items show their own numbers.
  click("GarageJersey");
  garage().chooseItem(7);
  EXPECT_EQ(showroom().current_jacketMenu, 7);
  // Items count from 1 and textures from 0, so item 7 wears jersy6. Pants and helmets are shifted
  // the same way.
  EXPECT_EQ(texture_of("Body"), "Jersey/jersy6");
  EXPECT_EQ(garage().itemPriceTxt->text, "900");
  // Another category shows the same number's own price there.
  click("GarageHelmet");
  EXPECT_EQ(garage().itemPriceTxt->text, "350");
  click("GaragePants");
  garage().chooseItem(4);
  EXPECT_EQ(texture_of("LeftThigh"), "Pants/pant3");
  click("GarageHelmet");
  garage().chooseItem(15);
  EXPECT_EQ(texture_of("Helmet"), "Helmets/Helmet14");

  // Bike 3 shows model 2 alone, sliding in from local x -10 to its place in 0.6 s.
  click("GarageBike");
  garage().chooseItem(3);
  // Counts the models that are switched on, since leaving the former one visible would show two
  // bikes at once.
  int shown = 0;
  for (const Ref<SceneObject>& m : showroom().bikes) shown += m->active_self() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(showroom().Bike, showroom().bikes[2]);
  frames(1);
  // After a single frame the model must still be near its start at -10, which shows that it slides
  // and doesn't jump.
  EXPECT_LT(showroom().Bike->transform().local_position().x, -9);
  run_for(0.3);
  // About half of the 0.6 s has passed, so the model is about halfway, near -5. The further 0.4 s
  // takes it past the end of the slide.
  EXPECT_NEAR(showroom().Bike->transform().local_position().x, -5, 0.5);
  run_for(0.4);
  EXPECT_NEAR(showroom().Bike->transform().local_position().x, 0, 1e-4);
  // A number past the textures leaves the part as it was; one past the models shows none.
  showroom().current_helmetMenu = 40;
  // The number was written straight into the field, so the showroom has to be told to apply it.
  showroom().UpdateBike();
  EXPECT_EQ(texture_of("Helmet"), "Helmets/Helmet14");
  showroom().current_bikeMenu = 16;
  showroom().UpdateBike();
  EXPECT_FALSE(showroom().Bike);
}

TEST_F(GarageTest, BuyingTheSecondItemChargesOnceThenOffersTheShare) {
  click("GarageHelmet");
  PlayerPrefManager::SET_COINS(99);
  // The item costs 100, so at 99 coins neither the balance nor the flag may move.
  garage().buy2ndBike();
  EXPECT_EQ(PlayerPrefManager::GET_COINS(), 99);
  EXPECT_EQ(stored_flags(PlayerPrefManager::helmetsUnlocked)[1], 1);
  PlayerPrefManager::SET_COINS(250);
  garage().buy2ndBike();
  // The second call finds the item owned and takes nothing: 250 - 100 = 150, not 50.
  garage().buy2ndBike();
  EXPECT_EQ(PlayerPrefManager::GET_COINS(), 150);
  EXPECT_EQ(stored_flags(PlayerPrefManager::helmetsUnlocked)[1], 0);
  // The purchase goes to the category that is open, here helmets, so the second bike stays locked.
  EXPECT_EQ(stored_flags(PlayerPrefManager::bikesUnlocked)[1], 1);
  // The share popup comes with a delay: it is still hidden right after the purchase and up 1.1 s
  // later.
  EXPECT_FALSE(on("GarageSharePopup"));
  run_for(1.1);
  EXPECT_TRUE(on("GarageSharePopup"));
}

TEST_F(GarageTest, ShareUnlocksTheFirstNineItemsOfEveryCategory) {
  click("GarageShareButton");
  EXPECT_TRUE(on("GarageSharePopup"));
  click("GarageShareNow");
  EXPECT_FALSE(on("GarageSharePopup"));
  const std::vector<int> nine_free{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(stored_flags(PlayerPrefManager::bikesUnlocked), nine_free);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stored_flags(Garage::CategoryKey(i)), nine_free);
  // Items 9 and 10 sit on either side of the limit: flag 8 is the last 0 and flag 9 the first 1.
  garage().chooseItem(9);
  EXPECT_FALSE(on("GarageBuyButton"));
  garage().chooseItem(10);
  EXPECT_TRUE(on("GarageBuyButton"));
  EXPECT_EQ(garage().itemPriceTxt->text, "1500000");
}

TEST_F(GarageTest, ADragOnTheBikeSpinsItAndItCoastsAfterTheRelease) {
  pf::Input& in = pf::input::system();
  const pf::Camera& cam = *SceneObject::find("ShowroomCamera")->get<pf::Camera>();
  SceneObject& turn = *SceneObject::find("CamPoint");
  // The press has to land on the bike, so its world position is projected to screen pixels instead
  // of using a fixed point.
  const pf::Vec3 at =
      cam.world_to_screen(child(*showroom().Bike, "BIKE OBJECT")->transform().position());
  const pf::Vec2 p{at.x, at.y};
  // Euler angles may read 0 to 360, so a turn of -4 can come back as 356. This folds it to the
  // signed angle the checks use.
  auto yaw = [&] {
    const float y = turn.transform().local_euler().y;
    return y > 180 ? y - 360 : y;
  };
  in.mouse_down(p);
  frames(1);
  EXPECT_NEAR(yaw(), 0, 1e-3);
  in.mouse_move(p + pf::Vec2{100, 0});
  frames(1);
  // 100 pixels to the right turn the bike by -4 degrees, or 0.04 degrees a pixel.
  EXPECT_NEAR(yaw(), -4, 1e-3);
  in.mouse_up(p + pf::Vec2{100, 0});
  frames(1);
  // After the release the spin keeps 0.97 of its speed each frame: 4 * 0.97 = 3.88, so -4 becomes
  // -7.88. The next frame adds 3.88 * 0.97 = 3.76 and gives about -11.64.
  EXPECT_NEAR(yaw(), -7.88f, 1e-3);
  frames(1);
  EXPECT_NEAR(yaw(), -7.88f - 3.88f * 0.97f, 1e-3);
  // A press beside the bike stops the spin.
  in.mouse_down({20, 700});
  frames(1);
  // Read after the frame that handles the press; the three frames that follow the release must not
  // add to it.
  const float stopped = yaw();
  in.mouse_up({20, 700});
  frames(3);
  EXPECT_FLOAT_EQ(yaw(), stopped);
}

TEST_F(GarageTest, TheSlideStopsAtItsLimits) {
  pf::Input& in = pf::input::system();
  SceneObject& stage = *SceneObject::find("ShowroomStage");
  // The limits are read from the component itself, so the test still holds if they are changed.
  const auto& slide = *stage.get<SliderControllerNew>();
  in.mouse_down({20, 700});
  frames(1);
  // The press was beside the bike, so the drag moves the stage. Twenty moves of 200 pixels end at
  // x = 4020, far enough to run into the right limit.
  for (int i = 1; i <= 20; ++i) {
    in.mouse_move({20.0f + 200.0f * static_cast<float>(i), 700});
    frames(1);
  }
  EXPECT_FLOAT_EQ(stage.transform().position().x, static_cast<float>(slide.maxRight));
  // Carries on from 4020 without a jump and goes 8000 pixels the other way, down to -3980, which
  // crosses the whole range to the left limit.
  for (int i = 1; i <= 40; ++i) {
    in.mouse_move({4020.0f - 200.0f * static_cast<float>(i), 700});
    frames(1);
  }
  EXPECT_FLOAT_EQ(stage.transform().position().x, slide.maxLeft);
  in.mouse_up({20, 700});
  frames(1);
  // Closing the garage puts the stage back.
  click("GarageBackButton");
  run_for(1);
  EXPECT_FLOAT_EQ(stage.transform().local_position().x, 0);
}

TEST_F(GarageTest, TheChosenOutfitDressesTheLevelsRider) {
  // Sharing frees the first nine items, so helmet 3 and jersey 5 can be chosen without coins.
  click("GarageShareButton");
  click("GarageShareNow");
  click("GarageHelmet");
  garage().chooseItem(3);
  click("GarageJersey");
  garage().chooseItem(5);
  Missionselectionpage::Levelselectedbyuser = 1;
  pf::scene::load(Missionselectionpage::GetThemeNumber(1));
  while (!RBike::obj) frames(1);
  frames(2);
  // Finds the rider's part by object name anywhere below the bike and gives an empty string when
  // there is none, which fails the comparison.
  auto texture = [](const char* part) {
    for (pf::Renderer* r : RBike::obj->object().get_all_in_children<pf::Renderer>(true))
      if (r->object().name() == part) return r->drawn_material(0)->main_texture;
    return std::string();
  };
  // The same shift as in the showroom: helmet 3 is Helmet2 and jersey 5 is jersy4, here read from
  // the hip, which wears the jersey.
  EXPECT_EQ(texture("Helmet"), "Helmets/Helmet2");
  EXPECT_EQ(texture("Hipp"), "Jersey/jersy4");
  EXPECT_EQ(texture("RightLeg"), "Pants/pant0");  // the pants stay the first bike's
}

}  // namespace
