// The result pages of a real level 1 as the player meets them: the bike reward, videos that
// answer after the page is gone, the skip offer, and a run started straight into the level.
#include <chrono>
#include <memory>
#include <string>

#include "content/run.hpp"
#include "menus/level_pages.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "tests/ride/ride_fixture.hpp"
#include "tests/support/ad_networks_script.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

class LevelEnd : public pf::test::TestWorld {
 protected:
  AdManager* ads = nullptr;
  AdController* networks = nullptr;

  LevelEnd() {
    content::RunOptions level_one;
    level_one.level = 1;
    std::string error;
    EXPECT_TRUE(content::start_run(engine, level_one, &error)) << error;
    ads = AdManager::instance.get();
    networks = ads->object().get<AdController>();
    pf::test::videos_fill_at_once();
  }
  ~LevelEnd() override { Upgradepage::OfferedBikes = 1; }

  // Level 1 as `bikegame --level 1` starts it.
  void start_level_one() {
    while (!RBike::obj) engine.step_frame();
  }
  void ride_to_the_finish() {
    start_level_one();
    engine.system<pf::Input>().hold("ForwardInput");
    wait_for("LevelCompletePage");
  }
  // Rides into the pool: throttle, let go on the ramp, fall short of the far side.
  void ride_into_the_pool() {
    start_level_one();
    std::string error;
    engine.system<pf::Input>().play(*pf::InputScript::parse("5.1 press ForwardInput\n", &error));
    run_until_past(112);
    engine.system<pf::Input>().play(*pf::InputScript::parse("0 release ForwardInput\n", &error));
    wait_for("LevelFailPage");
  }
  void run_until_past(float x) {
    while (RBike::obj->transform().position().x < x) engine.step_frame();
  }
  void wait_for(const char* page) {
    while (!SceneObject::find(page) && pf::time::now() < 60) engine.step_frame();
    ASSERT_TRUE(SceneObject::find(page)) << page;
    run_for(0.5);
  }
  void click(const char* button) {
    ASSERT_TRUE(pf::ui::click(button)) << button;
    frames(3);
  }
  static bool shown(const char* name) { return static_cast<bool>(SceneObject::find(name)); }
  static int unlocked() { return pf::store::get_int(Upgradepage::Totallevelsunlocked); }
};

TEST_F(LevelEnd, AStraightStartOnAFreshStoreUnlocksLevelTwoAndOffersTheCataloguesNextBike) {
  ride_to_the_finish();
  EXPECT_EQ(unlocked(), 2);
  EXPECT_EQ(pf::store::get_string(Upgradepage::Bikesunlocked), Upgradepage::Defaultbikesunlocked);
  // The catalogue offers more bikes than the first, which is all a fresh store owns.
  EXPECT_EQ(Upgradepage::OfferedBikes, 20);
  EXPECT_TRUE(SceneObject::find("WatchToUnlockButton")->get<pf::UiButton>()->interactable);
  click("WatchToUnlockButton");
  EXPECT_TRUE(pf::test::finish_video(engine, true));
  EXPECT_TRUE(Upgradepage::Owned(1));
}

TEST_F(LevelEnd, TheCompletePageNamesTheLevelAndTheCoinsItPaid) {
  start_level_one();
  const int before = Upgradepage::CheckCash();
  ride_to_the_finish();
  const int paid = Upgradepage::CheckCash() - before;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(SceneObject::find("CompleteLevel")->get<pf::UiText>()->text, "LEVEL 1");
  // The reward and the first finish's bonus, each on its line, are what was paid.
  EXPECT_EQ(paid, 500 + 1000);
  EXPECT_EQ(SceneObject::find("CompleteCoins")->get<pf::UiText>()->text, "+500 COINS");
  EXPECT_EQ(SceneObject::find("CompleteBonus")->get<pf::UiText>()->text,
            "FIRST FINISH BONUS +1000");
}

// Another copy of the game holds the store's write lock as the level ends: the payment is
// dropped, so the page shows no coins, no payout is reported and the next level stays locked,
// with the player told.
TEST_F(LevelEnd, ACompletionTheStoreRefusesShowsAndReportsNoCoins) {
  start_level_one();
  engine.store().set_change_wait(std::chrono::milliseconds(0));
  const int before = Upgradepage::CheckCash();
  // The lock is taken once the start's own writes are done, so no frame sits out its wait.
  engine.system<pf::Input>().hold("ForwardInput");
  run_until_past(20);
  pf::test::LogTap log;
  {
    std::unique_ptr<pf::KeyValueStore> other =
        pf::KeyValueStore::open(data.path() / pf::k_store_file_name);
    ASSERT_TRUE(other->persistent());
    ASSERT_TRUE(other->change([&] { other->set_int("other copy", 1); }));
    ride_to_the_finish();
    run_for(0.5);  // past the "coins paid" frame's commit
  }
  EXPECT_EQ(Upgradepage::CheckCash(), before);
  EXPECT_EQ(unlocked(), 1);
  EXPECT_EQ(SceneObject::find("CompleteCoins")->get<pf::UiText>()->text, "COINS NOT SAVED");
  EXPECT_FALSE(shown("CompleteBonus"));
  EXPECT_EQ(ads->ToastMsg->text, AdManager::k_not_saved_toast);
  EXPECT_TRUE(log.contains("coins were not paid"));
  EXPECT_FALSE(log.contains("coins paid"));
  EXPECT_FALSE(log.contains("bonus paid"));
}

TEST_F(LevelEnd, TheFailPageNamesTheLevel) {
  ride_into_the_pool();
  EXPECT_EQ(SceneObject::find("FailLevel")->get<pf::UiText>()->text, "LEVEL 1");
}

TEST_F(LevelEnd, ABikeVideoAnsweredAfterTheLevelIsGoneStillPays) {
  ride_to_the_finish();
  click("WatchToUnlockButton");
  // Whatever replaces the level while the video plays takes the page with it.
  pf::scene::load("Menu");
  frames(2);
  ASSERT_FALSE(SceneObject::find("LevelCompletePage"));
  ASSERT_TRUE(pf::test::finish_video(engine, true));
  EXPECT_EQ(pf::store::get_string(Upgradepage::Bikesunlocked).substr(0, 2), "11");
  EXPECT_EQ(ads->ToastMsg->text, "Unlocked New Bike");
}

TEST_F(LevelEnd, TheSkipPanelSkipsOnlyThroughTheVideo) {
  ride_into_the_pool();
  ASSERT_TRUE(shown("SkipVideoButton"));
  click("SkipPanelButton");
  click("SkipYesButton");
  EXPECT_EQ(unlocked(), 1);  // nothing yet: the video decides
  ASSERT_TRUE(pf::test::finish_video(engine, true));
  EXPECT_EQ(unlocked(), 2);
  run_for(1.5);
  EXPECT_EQ(pf::scene::active().name, "Menu");
}

TEST_F(LevelEnd, AnOlderLevelOffersNoSkip) {
  pf::store::set_int(Upgradepage::Totallevelsunlocked, 5);
  ride_into_the_pool();
  EXPECT_TRUE(shown("LevelFailPage"));
  EXPECT_FALSE(shown("SkipVideoButton"));
  EXPECT_FALSE(shown("SkipPanelButton"));
}

TEST_F(LevelEnd, AMissingUnlockedCountReadsAsNoneOnTheFailPageToo) {
  ride_into_the_pool();
  pf::store::set_string(Upgradepage::Totallevelsunlocked, "lost");  // reads as missing
  click("SkipVideoButton");
  ASSERT_TRUE(pf::test::finish_video(engine, true));
  // From none to one: a level was unlocked, as the level selection would count it.
  EXPECT_EQ(unlocked(), 1);
  EXPECT_EQ(ads->ToastMsg->text, "New Level Unlocked Successfully");
}

}  // namespace
