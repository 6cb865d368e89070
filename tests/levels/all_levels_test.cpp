// Every level ridden end to end on its solution script, as `bikegame --level N --input
// content/levels/N.solution` plays it: the ride must reach the finish without a crash, and still
// does with the taps a couple of frames early or late.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

constexpr int k_levels = 20;
constexpr double k_time_limit_s = 120;  // as long as a bikegame run
constexpr int64_t k_frame_us = 16'667;

std::filesystem::path solution_file(int level) {
  return std::filesystem::path(BIKEGAME_CONTENT_DIR) / "levels" /
         (std::to_string(level) + ".solution");
}

struct RideResult {
  bool completed = false;
  bool crashed = false;
  double time_s = 0;
  float bike_x = 0;   // m, where the ride ended
  std::string cause;  // the crash line of the log, if any
};

// Plays `script` on level `level` in a fresh engine until the finish, a crash or the time limit.
RideResult ride(int level, const pf::InputScript& script) {
  pf::test::LogTap log;
  pf::test::TempDir data;
  pf::Engine engine(pf::EngineConfig{data.path(), 1, 60});
  ride_test::reset_level_statics();
  content::register_all();
  std::string error;
  const std::string scene = content::choose_level(level, &error);
  EXPECT_EQ(scene, level % 2 ? "THEME3" : "theme new_001") << error;
  if (scene.empty()) return {};
  engine.system<pf::Input>().play(script);
  pf::scene::load(scene);
  RideResult r;
  while (pf::time::now() < k_time_limit_s && !GameController::isLevelCompleted) {
    engine.step_frame();
    if (RBike::obj && RBike::obj->holded != 0) {
      r.crashed = true;
      break;
    }
  }
  r.completed = GameController::isLevelCompleted;
  r.time_s = pf::time::now();
  if (RBike::obj) r.bike_x = RBike::obj->transform().position().x;
  for (const auto& line : log.lines())
    if (line.text.rfind("crash", 0) == 0 && r.cause.empty()) r.cause = line.text;
  return r;
}

std::string describe(const RideResult& r) {
  return std::string(r.crashed     ? "crashed"
                     : r.completed ? "finished"
                                   : "ran out of time") +
         " at " + std::to_string(r.time_s) + " s, x = " + std::to_string(r.bike_x) + " m" +
         (r.cause.empty() ? "" : " (" + r.cause + ")");
}

// The script with every event after the first (the throttle that starts the ride, which must
// not come before the controls appear) moved by `frames` frames.
pf::InputScript shifted(const pf::InputScript& script, int frames) {
  pf::InputScript out;
  bool first = true;
  for (pf::ScriptEvent e : script.events()) {
    if (!first) e.time_us += frames * k_frame_us;
    first = false;
    out.add(e);
  }
  return out;
}

class AllLevels : public ::testing::TestWithParam<int> {
 protected:
  std::optional<pf::InputScript> solution() {
    std::string error;
    std::optional<pf::InputScript> s = pf::InputScript::load(solution_file(GetParam()), &error);
    EXPECT_TRUE(s) << error;
    return s;
  }
};

TEST_P(AllLevels, SolutionFinishesWithoutACrash) {
  const std::optional<pf::InputScript> script = solution();
  ASSERT_TRUE(script);
  const RideResult r = ride(GetParam(), *script);
  EXPECT_TRUE(r.completed && !r.crashed) << describe(r);
}

TEST_P(AllLevels, SolutionSurvivesTapsTwoFramesOff) {
  const std::optional<pf::InputScript> script = solution();
  ASSERT_TRUE(script);
  for (int frames : {-2, 2}) {
    const RideResult r = ride(GetParam(), shifted(*script, frames));
    EXPECT_TRUE(r.completed && !r.crashed) << frames << " frames: " << describe(r);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevels, ::testing::Range(1, k_levels + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
