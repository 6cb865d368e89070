// Level 1 ridden end to end on the held throttle, as `bikegame --level 1 --hold ForwardInput`
// plays it: the bike rides believably, completes the level and the coins outlive the run.
#include <optional>

#include "menus/level_pages.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "tests/ride/ride_fixture.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

TEST(LevelOne, HeldThrottleFinishesAndPaysFiveHundredThatSurviveReopening) {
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
    EXPECT_EQ(saved_when_reported, 500);
    EXPECT_NEAR(*controls_at, 5, 0.05);
    // From rest to the cap within a few seconds of the controls, never on its back.
    EXPECT_LT(*cap_at - *controls_at, 4);
    EXPECT_FALSE(flipped);
    EXPECT_LT(*finish_at, 30);

    engine.run_for(2);
    pf::Ref<pf::SceneObject> page_object = pf::SceneObject::find("LevelCompletePage");
    ASSERT_TRUE(page_object);
    EXPECT_EQ(page_object->get<LevelComplte_Zorvak>()->opened, 1);
    EXPECT_EQ(Upgradepage::CheckCash(), 500);
  }
  pf::Engine reopened(pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60});
  EXPECT_EQ(Upgradepage::CheckCash(), 500);
}

}  // namespace
