// The truck of level 5 on the level's solution: the bike rides onto it, is carried over the pit
// and handed back once, and goes on to the finish.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/level_ride.hpp"
#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(TruckRide, CarriesTheBikeOverThePitOfLevel5AndHandsItBackOnce) {
  std::string error;
  content::RunOptions run;
  run.level = 5;
  run.script = content::load_script(content::solution_file(5), &error);
  ASSERT_TRUE(run.script) << error;
  pf::test::LogTap log;
  pf::Engine engine;
  ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
  bool carried = false;
  auto on_truck = [] {
    const pf::Ref<pf::SceneObject> truck = pf::SceneObject::find("Truck");
    return RBike::obj && truck && RBike::obj->transform().is_child_of(truck->transform());
  };
  while (pf::time::now() < 60 && !GameController::isLevelCompleted) {
    engine.step_frame();
    carried = carried || on_truck();
  }
  EXPECT_TRUE(GameController::isLevelCompleted);
  EXPECT_TRUE(carried) << "the bike rode in the truck's tree";
  int boarded = 0, handed = 0;
  for (const auto& line : log.lines()) {
    boarded += line.text == "truck: bike on board";
    handed += line.text == "truck: bike handed back";
  }
  EXPECT_EQ(boarded, 1);
  EXPECT_EQ(handed, 1);
  EXPECT_FALSE(on_truck()) << "handed back";
}

}  // namespace
