// The ad kit's sample scenes, played through their buttons from "MenuSample": what each page
// reports to the ad policy, the sample's own coins and the rewarded videos on its pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/run.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "services/ad_manager.hpp"
#include "services/coins_added_pop_up.hpp"
#include "services/level_complete_sample.hpp"
#include "services/pre_lf_page.hpp"
#include "services/sample_coins.hpp"
#include "tests/support/ad_networks_script.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The order of the members matters: the engine's configuration uses the folder's path, and the
// folder must still exist while the engine is being destroyed.
struct SampleRun {
  pf::test::TempDir data;
  pf::Engine engine{pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60}};

  SampleRun() {
    std::string error;
    content::RunOptions options;
    options.scene = "MenuSample";
    EXPECT_TRUE(content::start_run(engine, options, &error)) << error;
    engine.step_frame();  // the scene load
  }
  // Clicks the named button of the scene and runs the frame that loads what it asked for.
  bool click(const std::string& name) {
    // A missing object, an object without a button and a button that refuses the click all give
    // false. The result is taken before the frame runs, because that frame may load another scene
    // and remove the object. The frame runs even when the click failed.
    pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
    const bool clicked = o && o->get<pf::UiButton>() && o->get<pf::UiButton>()->click();
    engine.step_frame();
    return clicked;
  }
  std::string text(const std::string& name) {
    // A missing label reads as "?", so a wrong scene shows up as a failed comparison and not as a
    // null access.
    pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
    return o && o->get<pf::UiText>() ? o->get<pf::UiText>()->text : "?";
  }
  std::string scene() const { return pf::scene::active().name; }
};

// Holds just the fields the tests compare; the defaulted equality lets whole lists be checked at
// once, order included.
struct Entry {
  PageType page;
  int level;
  int score;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> entries() {
  std::vector<Entry> out;
  const std::vector<AdManager::PageEntry>& all = AdManager::instance->page_entries;
  for (const auto& e : all) out.push_back({e.page, e.level, e.score});
  return out;
}

// Level 3 is picked on the selection page and carried through the upgrade page into the level.
// Next raises it to 4, and a retry keeps it at 4. Since click() already runs the frame that loads
// a scene, the extra step_frame after it gives the new scene its first frame.
TEST(SampleScenes, EachPageReportsItsEntryWithItsLevelAndScore) {
  SampleRun run;
  EXPECT_TRUE(entries().empty());
  run.engine.run_for(2.1);  // the menu reports itself 2 s in
  ASSERT_TRUE(run.click("SamplePlayButton"));
  EXPECT_EQ(run.scene(), "LevelSelectionSample");
  run.engine.step_frame();
  ASSERT_TRUE(run.click("SampleLevel3"));
  EXPECT_EQ(run.scene(), "UpgradeSample");
  run.engine.step_frame();
  ASSERT_TRUE(run.click("SampleCar2"));
  EXPECT_EQ(run.scene(), "InGameSample");
  run.engine.step_frame();
  EXPECT_EQ(run.text("LvlNo"), "Level3");
  // The level's buttons wait 3 s.
  EXPECT_FALSE(run.click("SampleLCButton"));
  run.engine.run_for(3);
  ASSERT_TRUE(run.click("SampleLCButton"));
  EXPECT_EQ(run.text("Reward"), "Reward:1000");
  ASSERT_TRUE(run.click("SampleNextButton"));  // the next level: the sample level again
  run.engine.step_frame();
  EXPECT_EQ(run.text("LvlNo"), "Level4");
  ASSERT_TRUE(run.click("SampleCrashButton"));
  EXPECT_EQ(run.text("Desc"), "You Crashed");
  run.engine.run_for(1.1);  // the close button has popped in
  ASSERT_TRUE(run.click("SamplePreFailCloseButton"));
  ASSERT_TRUE(run.click("SampleFailRetryButton"));
  run.engine.step_frame();
  EXPECT_EQ(run.text("LvlNo"), "Level4");

  // The menu, selection, upgrade and pre-fail pages report level 1 whatever level was chosen; the
  // InGame, LC and LF entries carry the real one. Only LC has a score, the same 1000 its reward
  // label shows.
  const std::vector<Entry> expected{
      {PageType::Menu, 1, 0},   {PageType::LvlSelection, 1, 0}, {PageType::Upgrade, 1, 0},
      {PageType::InGame, 3, 0}, {PageType::LC, 3, 1000},        {PageType::InGame, 4, 0},
      {PageType::PreLF, 1, 0},  {PageType::LF, 4, 0},           {PageType::InGame, 4, 0},
  };
  EXPECT_EQ(entries(), expected);
}

// Two separate balances are followed. A skipped video leaves the sample coins at 100 and the
// pop-up closed. A watched one makes them 100 + 1000 = 1100 at once, while the game total stays 0
// until the pop-up's claim adds its 1000.
TEST(SampleScenes, TheMenuVideoAddsToTheSampleCoinsAndItsPopUpPaysTheGameTotal) {
  SampleRun run;
  pf::test::videos_fill_at_once();
  run.engine.run_for(0.1);
  EXPECT_EQ(run.text("CoinsTxt"), "Coins:100");
  ASSERT_TRUE(run.click("SampleWatchVideoButton"));
  ASSERT_TRUE(pf::test::finish_video(run.engine, false));
  EXPECT_EQ(services::sample::my_coins(), 100);
  EXPECT_FALSE(CoinsAddedPopUp::instance->object().active_self());

  ASSERT_TRUE(run.click("SampleWatchVideoButton"));
  ASSERT_TRUE(pf::test::finish_video(run.engine, true));
  EXPECT_EQ(services::sample::my_coins(), 1100);
  EXPECT_EQ(run.text("CoinsTxt"), "Coins:1100");
  ASSERT_TRUE(CoinsAddedPopUp::instance->object().active_self());
  EXPECT_EQ(CoinsAddedPopUp::instance->gotCoins, 1000);
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  run.engine.run_for(3);
  CoinsAddedPopUp::instance->ClaimBtnClick();
  EXPECT_EQ(Upgradepage::CheckCash(), 1000);
  EXPECT_EQ(services::sample::my_coins(), 1100);
}

// The steps share one opened page, so each starts from the amount the last one left: 1000 doubles
// to 2000, the skipped video keeps 2000, and the next watched one gives 4000. The button must stay
// clickable throughout.
TEST(SampleScenes, TheLevelCompleteRewardDoublesOncePerWatchedVideoAndPaysNothing) {
  SampleRun run;
  pf::test::videos_fill_at_once();
  pf::scene::load("InGameSample");
  run.engine.run_for(0.1);
  LevelCompleteSample::instance->Open();
  const struct {
    bool watched;
    const char* shown;
  } steps[] = {{true, "Reward:2000"}, {false, "Reward:2000"}, {true, "Reward:4000"}};
  for (const auto& s : steps) {
    ASSERT_TRUE(run.click("SampleDoubleButton"));
    ASSERT_TRUE(pf::test::finish_video(run.engine, s.watched));
    EXPECT_EQ(run.text("Reward"), s.shown);
  }
  // Doubling changes only the reward on show: the game total is still 0 and the sample coins keep
  // their starting 100.
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  EXPECT_EQ(services::sample::my_coins(), 100);
}

TEST(SampleScenes, ThePageBeforeTheFailPageOffersContinueOnlyOnceResumingIsBought) {
  // A new run for each case gives it its own data folder, so the purchase stored for one cannot
  // reach the other.
  for (const bool bought : {false, true}) {
    SampleRun run;
    // The purchase is stored as the text "true", and before Open(), so that the page finds it when
    // it chooses its text and button.
    if (bought) pf::store::set_string("ResumeAlwaysPurchased", "true");
    pf::scene::load("InGameSample");
    run.engine.run_for(0.1);
    PreLFPage& page = *PreLFPage::instance;
    page.Open();
    EXPECT_EQ(page.Desc->text, bought ? "Click To Continue To Resume." : "You Crashed");
    // Exactly one of the two buttons is on in either case, so the player can always leave the page
    // through one of them.
    EXPECT_EQ(page.ContinueBtn->active_self(), bought);
    EXPECT_EQ(page.WatchToContinueBtn->active_self(), !bought);
    // Neither button asks for a video: both only close the page.
    ASSERT_TRUE(run.click(bought ? "SampleContinueButton" : "SampleWatchToContinueButton"));
    EXPECT_FALSE(page.object().active_self());
    EXPECT_FALSE(pf::test::ad_sim().showing_video());
  }
}

}  // namespace
