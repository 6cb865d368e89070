// Level 1 ridden end to end on the held throttle, as `bikegame --level 1 --hold ForwardInput`
// plays it: the bike rides believably, completes the level and the coins outlive the run; and on
// its solution, twice on one store: the first finish's bonus is paid and shown once.
#include <optional>
#include <string>
#include <vector>

#include "content/levels/level_ride.hpp"
#include "menus/level_pages.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "tests/ride/ride_fixture.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

TEST(LevelOne, HeldThrottleFinishesAndPaysItsRewardAndBonusThatSurviveReopening) {
  pf::test::TempDir data;
  {
    pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60});
    content::RunOptions run;
    run.level = 1;
    run.hold = "ForwardInput";
    std::string error;
    ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
    // A reported payout is already on disk: a second connection reads it when the line appears.
    std::optional<int> saved_when_reported;
    const pf::log::Sink previous_sink =
        pf::log::set_sink([&](pf::log::Level, std::string_view text) {
          if (!text.starts_with("coins paid")) return;
          saved_when_reported = pf::KeyValueStore::open(data.path() / pf::k_store_file_name)
                                    ->get_int(Upgradepage::Totalcash, -1);
        });

    std::optional<double> controls_at, cap_at, finish_at;
    bool flipped = false;
    while (pf::time::now() < 40 && !finish_at) {
      engine.step_frame();
      RBike* bike = RBike::obj.get();
      if (!bike) continue;
      if (!controls_at && bike->UICamera) controls_at = pf::time::now();
      if (!cap_at && bike->body->velocity().x >= 17) cap_at = pf::time::now();
      const float z = bike->tilt();
      flipped |= z > 90 && z < 270;
      if (GameController::isLevelCompleted) finish_at = pf::time::now();
    }
    pf::log::set_sink(previous_sink);
    ASSERT_TRUE(controls_at && cap_at && finish_at);
    // The reward (500) and the first finish's bonus (1000) are saved together.
    EXPECT_EQ(saved_when_reported, 1500);
    EXPECT_NEAR(*controls_at, 5, 0.05);
    // From rest to the cap within a few seconds of the controls, never on its back.
    EXPECT_LT(*cap_at - *controls_at, 4);
    EXPECT_FALSE(flipped);
    EXPECT_LT(*finish_at, 30);

    engine.run_for(2);
    pf::Ref<pf::SceneObject> page_object = pf::SceneObject::find("LevelCompletePage");
    ASSERT_TRUE(page_object);
    EXPECT_EQ(page_object->get<LevelComplte_Zorvak>()->opened, 1);
    EXPECT_EQ(Upgradepage::CheckCash(), 1500);
  }
  pf::Engine reopened(pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60});
  EXPECT_EQ(Upgradepage::CheckCash(), 1500);
}

// Two runs of level 1 on its solution on one store: the first pays the reward and the first
// finish's bonus and the complete page shows both; the second pays and shows the reward only.
TEST(LevelOne, TheFirstFinishBonusIsPaidAndShownOnceOnTheSolution) {
  pf::test::TempDir data;
  std::string error;
  const std::optional<pf::InputScript> solution =
      content::load_script(content::solution_file(1), &error);
  ASSERT_TRUE(solution) << error;
  const struct {
    const char* run;
    int total_after;
    const char* bonus_shown;  // none: the line is hidden
    std::vector<std::string> paid;
  } runs[] = {
      {"first",
       1500,
       "FIRST FINISH BONUS +1000",
       {"coins paid: 500", "first finish bonus paid: 1000"}},
      {"replay", 2000, nullptr, {"coins paid: 500"}},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.run);
    pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60});
    content::RunOptions run;
    run.level = 1;
    run.script = solution;
    ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
    std::vector<std::string> paid;
    const pf::log::Sink previous_sink =
        pf::log::set_sink([&](pf::log::Level, std::string_view text) {
          if (text.find("paid: ") != std::string_view::npos) paid.emplace_back(text);
        });
    while (pf::time::now() < 60 && !pf::SceneObject::find("LevelCompletePage")) engine.step_frame();
    engine.run_for(0.5);
    pf::log::set_sink(previous_sink);
    ASSERT_TRUE(pf::SceneObject::find("LevelCompletePage"));
    EXPECT_EQ(paid, r.paid);
    EXPECT_EQ(Upgradepage::CheckCash(), r.total_after);
    EXPECT_EQ(pf::SceneObject::find("CompleteCoins")->get<pf::UiText>()->text, "+500 COINS");
    pf::Ref<pf::SceneObject> bonus = pf::SceneObject::find("CompleteBonus");
    EXPECT_EQ(static_cast<bool>(bonus), r.bonus_shown != nullptr);
    if (bonus && r.bonus_shown) {
      EXPECT_EQ(bonus->get<pf::UiText>()->text, r.bonus_shown);
    }
  }
}

}  // namespace
