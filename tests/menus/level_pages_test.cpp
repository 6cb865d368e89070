// The level result pages in a small level scene: what each button loads, the level unlock on
// completion, the bike and skip rewards of the videos, and the skip panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/start/service_object.hpp"
#include "menus/level_pages.hpp"
#include "menus/loading.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/upgradepage.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "ride/game_controller.hpp"
#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "tests/support/ad_networks_script.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// The pages as a level scene wires them, each switched off, sharing one loading screen.
struct LevelObjects {
  Ref<LoadingPage> loader;
  Ref<LevelComplte_Zorvak> complete;
  Ref<LevelFail_Zorvak> fail;
  Ref<pf::UiButton> watch;
};

// The page objects are switched off before their components are added, so neither result page is
// showing until a test calls Open. Both pages get the same loader, so a load from either goes
// through one screen, and the fail page also holds the complete page in _LCref. The watch button
// sits on an object of its own that stays on.
LevelObjects build_level_pages() {
  LevelObjects o;
  Ref<SceneObject> screen = SceneObject::create("LoadingPage");
  screen->set_active(false);
  o.loader = &screen->add<LoadingPage>();
  o.watch = &SceneObject::create("WatchToUnlock")->add<pf::UiButton>();
  Ref<SceneObject> lc = SceneObject::create("LevelCompletePage");
  lc->set_active(false);
  o.complete = &lc->add<LevelComplte_Zorvak>();
  o.complete->Loadingset = o.loader;
  o.complete->WatchToUnlockBtn = o.watch;
  Ref<SceneObject> lf = SceneObject::create("LevelFailPage");
  lf->set_active(false);
  o.fail = &lf->add<LevelFail_Zorvak>();
  o.fail->Loadingset = o.loader;
  o.fail->_LCref = o.complete;
  return o;
}

// Level scenes under the theme names (and one oddly named), plus the menu. The test starts in
// "THEME3" with the ad manager kept across loads.
class LevelPages : public ::testing::Test {
 protected:
  // Declared first, so it is built before and destroyed after the handles and the list that the
  // scene builders write to.
  pf::Engine engine;
  // Filled again whenever one of the three ride scenes is built. The menu's builder leaves it
  // alone, so after a load of the menu these handles still refer to pages of the scene that was
  // left.
  LevelObjects level;
  AdManager* ads = nullptr;
  AdController* networks = nullptr;
  std::vector<std::string> built;  // scenes in the order they were built

  // The statics below outlive a test, so they get known values before any page is built; otherwise
  // the outcome would depend on which test ran before.
  LevelPages() {
    LoadingPage::Levelname.clear();
    LoadingPage::ShowUpgrade = true;
    Missionselectionpage::Levelselectedbyuser = 3;
    GameController::starsCollected = 0;
    GameController::totalFails = 0;
    Upgradepage::OfferedBikes = 8;
    // The builders capture the name pointer by value. It points to a string literal, so it stays
    // valid after the loop has ended.
    for (const char* name : {"THEME3", "theme new_001", "Bonus Ride 7"})
      pf::scene::add(name, [this, name] {
        built.push_back(name);
        level = build_level_pages();
      });
    pf::scene::add("Menu", [this] { built.push_back("Menu"); });
    const content::Services services = content::build_service_object({.menu_load = false});
    ads = services.ads;
    networks = services.networks;
    // Has to come before the first frame, since the first videos arrive in the frames below and
    // the video tests need one ready to show.
    pf::test::videos_fill_at_once();
    start_in("THEME3");
    engine.step_frame();  // the networks' first videos arrive
  }

  // The offer count is static too and would otherwise stay at 8 for other tests run in the same
  // process.
  ~LevelPages() override { Upgradepage::OfferedBikes = 1; }

  // A load takes effect in the next frame, so one step is run to get the pages built. Clearing the
  // list afterwards leaves in it just the scenes that the test's own actions load.
  void start_in(const char* scene) {
    pf::scene::load(scene);
    engine.step_frame();
    built.clear();
  }
  void set_progress(int unlocked, const std::string& bikes = Upgradepage::Defaultbikesunlocked) {
    pf::store::set_int(Upgradepage::Totallevelsunlocked, unlocked);
    pf::store::set_string(Upgradepage::Bikesunlocked, bikes);
  }
  static int unlocked() { return pf::store::get_int(Upgradepage::Totallevelsunlocked); }
  std::string active() const { return pf::scene::active().name; }
  std::string toast() const { return ads->ToastMsg->text; }
};

TEST_F(LevelPages, CompletingTheNewestLevelUnlocksOneAndNextLevelLoadsTheNewest) {
  struct Case {
    int played;
    int stored;
    int stored_after;
    int next_level;
    const char* next_scene;
  };
  // Playing level 3 with 3 unlocked raises the count to 4, while playing 2 with 9 unlocked changes
  // nothing. Level 20 is the last, so its count stays, and a stored 57 is kept in the store but
  // cut to 20 when the next level is picked. In these rows an even level loads "theme new_001" and
  // an odd one "THEME3".
  const Case cases[] = {
      {3, 3, 4, 4, "theme new_001"},
      {2, 9, 9, 9, "THEME3"},
      {20, 20, 20, 20, "theme new_001"},
      {2, 57, 57, 20, "theme new_001"},  // a damaged stored count still names a real level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    // The row before ended in another load, so the pages have to be built afresh and the list
    // emptied, or the single-entry check at the end of the row would fail.
    start_in("THEME3");
    set_progress(c.stored);
    Missionselectionpage::Levelselectedbyuser = c.played;
    GameController::starsCollected = 3;
    level.complete->Open();
    level.complete->Close();
    level.complete->Open();  // a second opening finds the level older now
    EXPECT_EQ(unlocked(), c.stored_after);

    level.complete->NextLevel();
    EXPECT_EQ(Missionselectionpage::Levelselectedbyuser, c.next_level);
    EXPECT_EQ(GameController::starsCollected, 0);
    engine.run_for(0.2);
    EXPECT_EQ(active(), c.next_scene);
    EXPECT_EQ(built, std::vector<std::string>{c.next_scene});
  }
}

TEST_F(LevelPages, OpeningReportsToTheAdPolicy) {
  set_progress(5);
  pf::store::set_int(Upgradepage::Totalcash, 4200);
  Missionselectionpage::Levelselectedbyuser = 5;
  level.complete->Open();
  level.fail->Open();
  const auto& events = engine.system<pf::Analytics>().recorded();
  // An assertion that stops the test, because the lines below index both events.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].status, pf::Progression::Complete);
  // Opening the complete page for the newest level has already moved the unlocked count on to 6,
  // yet both events say 5: the name follows the level played, not the count.
  EXPECT_EQ(events[0].name, "Level_5");
  EXPECT_EQ(events[1].status, pf::Progression::Fail);
  EXPECT_EQ(events[1].name, "Level_5");
  // The ad manager keeps the page opened last, which is the fail page here.
  EXPECT_EQ(ads->CurrentPageType, PageType::LF);
  EXPECT_EQ(ads->CurrentLvlNo, 5);
}

TEST_F(LevelPages, BikeVideoUnlocksTheLowestBikeNotOwnedAndOpensTheBikePage) {
  struct Case {
    const char* name;
    std::string bikes;
    int offered;
    bool button;
    bool watched;
    std::string bikes_after;  // empty: unchanged
  };
  // One character stands for one bike, with '1' for owned. In "10110000" the first '0' is at index
  // 1, so that bike is granted and the result is "11110000". With 3 offered, the first '0' of
  // "11100000" is at index 3, which is past the offer, so there is nothing to grant.
  const Case cases[] = {
      {"three owned", "11100000", 8, true, true, "11110000"},
      {"gap", "10110000", 8, true, true, "11110000"},
      {"all owned", "11111111", 8, false, true, ""},
      {"video skipped", "11100000", 8, true, false, ""},
      // The string has room for more bikes than the game offers: none past them is named.
      {"all offered owned", "11100000", 3, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Upgradepage::OfferedBikes = c.offered;
    start_in("THEME3");
    // The ad manager survives the load, and with it the toast of the row before.
    ads->ToastMsg->text.clear();
    set_progress(4, c.bikes);
    // Starts as false, so finding it true at the end proves that the reward set it.
    LoadingPage::ShowUpgrade = false;
    level.complete->Open();
    EXPECT_EQ(level.watch->interactable, c.button);

    // Called directly, even in the rows where the button is off. Those rows show that the request
    // grants nothing by itself, without relying on the button to hold it back.
    level.complete->WatchToUnlockNow();
    // Has to succeed for a skipped video as well; the second argument decides how the video ends,
    // not whether there was one.
    ASSERT_TRUE(pf::test::finish_video(engine, c.watched));
    const bool rewarded = !c.bikes_after.empty();
    EXPECT_EQ(pf::store::get_string(Upgradepage::Bikesunlocked),
              rewarded ? c.bikes_after : c.bikes);
    EXPECT_EQ(toast(), rewarded ? "Unlocked New Bike" : "");
    // The two runs enclose the delay before the menu loads: the level is still active 0.9 s after
    // the video and has been left by 1.2 s.
    engine.run_for(0.9);
    EXPECT_EQ(active(), "THEME3");
    engine.run_for(0.3);
    EXPECT_EQ(active(), rewarded ? "Menu" : "THEME3");
    EXPECT_EQ(LoadingPage::ShowUpgrade, rewarded);
  }
}

TEST_F(LevelPages, SkipVideoUnlocksOnlyFromTheNewestLevelAndToastsOnlyARealUnlock) {
  struct Case {
    int played;
    int stored;
    bool watched;
    int stored_after;
    bool toast;
    bool to_menu;
  };
  const Case cases[] = {
      {5, 5, true, 6, true, true},
      {20, 20, true, 20, false, true},  // nothing left to unlock: no toast, still leaves
      {2, 8, true, 8, false, false},
      {5, 5, false, 5, false, false},
  };
  for (const Case& c : cases) {
    // Packs both numbers into one trace value, so playing 2 with 8 unlocked shows as 208.
    SCOPED_TRACE(c.played * 100 + c.stored);
    start_in("THEME3");
    ads->ToastMsg->text.clear();
    set_progress(c.stored);
    LoadingPage::ShowUpgrade = true;
    Missionselectionpage::Levelselectedbyuser = c.played;
    level.fail->Open();
    level.fail->WatchToSkipLevel();
    ASSERT_TRUE(pf::test::finish_video(engine, c.watched));
    EXPECT_EQ(unlocked(), c.stored_after);
    EXPECT_EQ(toast(), c.toast ? "New Level Unlocked Successfully" : "");
    engine.run_for(0.9);
    EXPECT_EQ(active(), "THEME3");
    engine.run_for(0.3);
    EXPECT_EQ(active(), c.to_menu ? "Menu" : "THEME3");
    if (c.to_menu) {
      EXPECT_FALSE(LoadingPage::ShowUpgrade);  // the level selection
    }
  }
}

// The reward must not depend on the page that asked for the video: the store and the toast are
// served although the page went with its scene, and just the delayed load is dropped.
TEST_F(LevelPages, VideoAnsweredAfterThePageIsGoneStillPaysAndToastsButLoadsNothing) {
  set_progress(5, "11100000");
  Missionselectionpage::Levelselectedbyuser = 5;
  level.complete->WatchToUnlockNow();
  level.fail->GoHome();
  engine.run_for(0.2);
  ASSERT_EQ(active(), "Menu");
  ASSERT_TRUE(pf::test::finish_video(engine, true));
  EXPECT_EQ(pf::store::get_string(Upgradepage::Bikesunlocked), "11110000");
  EXPECT_EQ(toast(), "Unlocked New Bike");
  level = {};
  start_in("THEME3");
  // Works without opening the page first. Level 5 is still the selected one and the count is still
  // 5, because the complete page was not opened in this test, so the skip raises it to 6.
  level.fail->WatchToSkipLevel();
  pf::scene::load("Menu");
  engine.step_frame();
  ASSERT_TRUE(pf::test::finish_video(engine, true));
  EXPECT_EQ(unlocked(), 6);
  EXPECT_EQ(toast(), "New Level Unlocked Successfully");
  built.clear();
  // Longer than the delay of about one second after which a rewarded video would lead to the menu.
  engine.run_for(1.5);
  EXPECT_TRUE(built.empty());  // no page is left to lead anywhere
}

TEST_F(LevelPages, ButtonsLoadTheirScenesAndLeaveTheMenuPageChoiceAlone) {
  enum class Button { CompleteReplay, FailReplay, CompleteHome, FailHome };
  struct Case {
    Button button;
    const char* from;
    const char* to;
  };
  // Both replay rows start in a scene other than "THEME3", which the selected level 3 would load.
  // They pass only if replay reloads the active scene by its name and does not work it out from
  // the level.
  const Case cases[] = {
      {Button::CompleteReplay, "Bonus Ride 7", "Bonus Ride 7"},
      {Button::FailReplay, "theme new_001", "theme new_001"},
      {Button::CompleteHome, "THEME3", "Menu"},
      {Button::FailHome, "THEME3", "Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    start_in(c.from);
    LoadingPage::ShowUpgrade = false;
    GameController::totalFails = 4;
    // Stands for a paused ride. Replay has to bring time back to 1 itself; for the home buttons
    // the check is that the fail count is cleared.
    pf::time::set_scale(0);
    switch (c.button) {
      case Button::CompleteReplay:
        level.complete->Replay();
        break;
      case Button::FailReplay:
        level.fail->Replay();
        break;
      case Button::CompleteHome:
        level.complete->GoHome();
        break;
      case Button::FailHome:
        level.fail->GoHome();
        break;
    }
    const bool replay = c.button == Button::CompleteReplay || c.button == Button::FailReplay;
    if (replay) {
      EXPECT_EQ(pf::time::scale(), 1);
    } else {
      EXPECT_EQ(GameController::totalFails, 0);
    }
    // Sets the scale for the home rows too, so the run below does not depend on what the button
    // did to it.
    pf::time::set_scale(1);
    engine.run_for(0.2);
    EXPECT_EQ(built, std::vector<std::string>{c.to});
    EXPECT_FALSE(LoadingPage::ShowUpgrade);
  }
}

TEST_F(LevelPages, WithoutALoadingScreenButtonsLoadNothing) {
  level.complete->Loadingset = nullptr;
  level.fail->Loadingset = nullptr;
  level.complete->Replay();
  level.complete->NextLevel();
  level.complete->GoHome();
  level.fail->Replay();
  level.fail->GoHome();
  engine.run_for(0.3);
  EXPECT_TRUE(built.empty());
}

TEST_F(LevelPages, SkipRequestOnTheFailPageRunsNextLevelAtTheNextFrame) {
  set_progress(7);
  // The skip request is just a flag: the next frame picks it up and clears it, so one request runs
  // one time. The selected level then goes from 3 to 7, the newest unlocked.
  level.fail->Open();
  level.fail->IsSkipbuttonpressed = true;
  engine.step_frame();
  EXPECT_FALSE(level.fail->IsSkipbuttonpressed);
  EXPECT_EQ(Missionselectionpage::Levelselectedbyuser, 7);
  engine.run_for(0.2);
  EXPECT_EQ(built, std::vector<std::string>{"THEME3"});
}

TEST_F(LevelPages, SkipPanelAnimatesInAndHandsBackToTheFailedScreen) {
  set_progress(6);
  Ref<SceneObject> failed_screen = SceneObject::create("Levelfail");
  failed_screen->set_active(false);
  Ref<SceneObject> panel = SceneObject::create("SkipLevel");
  panel->set_active(false);
  auto& skip = panel->add<SkipLevel_ZK>();
  skip.levelCompRef = level.complete;
  skip._levelFailRef = failed_screen;
  Ref<SceneObject> slide = SceneObject::create("Slide");
  slide->transform().set_position({30, 5, 0});
  Ref<SceneObject> grow0 = SceneObject::create("Grow0");
  Ref<SceneObject> grow1 = SceneObject::create("Grow1");
  grow1->transform().set_local_scale({2, 2, 2});
  // The null entry checks that an empty slot in the list is passed over.
  skip.objectsType1 = {slide, nullptr};
  skip.objectsType2 = {grow0, grow1};

  skip.Open();
  // Opening moves the sliding object 100 units to the left, from 30 to -70, and it then travels
  // back to where it stood. The growing objects start at scale 0 and end at the scale they had
  // before, 1 and 2 here, not at a common size.
  EXPECT_FLOAT_EQ(slide->transform().position().x, -70);
  EXPECT_FLOAT_EQ(grow1->transform().local_scale().x, 0);
  engine.run_for(0.6);
  EXPECT_NEAR(slide->transform().position().x, 30, 1e-3);
  EXPECT_GT(grow0->transform().local_scale().x, 0);  // growing after 0.5 s
  EXPECT_EQ(grow1->transform().local_scale().x, 0);  // waits 0.7 s
  engine.run_for(1.2);
  EXPECT_NEAR(grow0->transform().local_scale().x, 1, 1e-3);
  EXPECT_NEAR(grow1->transform().local_scale().x, 2, 1e-3);

  pf::time::set_scale(0);
  // Does three things at once: it hides the panel, shows the failed screen and sets time running
  // again. The load of the next level follows through the complete page.
  skip.SkipSuccess();
  EXPECT_FALSE(panel->active_self());
  EXPECT_TRUE(failed_screen->active_self());
  EXPECT_EQ(pf::time::scale(), 1);
  engine.run_for(0.2);
  EXPECT_EQ(built, std::vector<std::string>{"theme new_001"});  // level 6
}

}  // namespace
