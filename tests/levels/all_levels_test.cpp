// Every level ridden end to end on its solution script, as `bikegame --level N --input
// content/levels/N.solution` plays it: the ride must reach the finish without a crash, end where
// it ended when the script was made (so physics drift shows here first), and still finish with
// the taps a couple of frames early or late.
#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "content/levels/level_file.hpp"
#include "content/levels/level_ride.hpp"
#include "content/run.hpp"
#include "platform/input/input_script.hpp"
#include "ride/game_controller.hpp"

namespace {

constexpr int k_levels = 20;

// How each solution ride ends: the frame the finish is crossed in and the hash of the bike's
// final state. A change of physics, tuning or level that moves the ride at all changes these;
// when the change is meant, re-make the scripts that no longer finish and take the new values
// from the failure messages.
struct PinnedEnd {
  uint64_t frames;
  uint64_t state_hash;
};
constexpr std::array<PinnedEnd, k_levels> k_pinned_ends{{
    {1205, 0x2695b373fc3b674e},  // level 1
    {1277, 0xb6bb7c2e52f633db},  // level 2
    {1521, 0xdf3a2bc8c1e57304},  // level 3
    {1726, 0xe3cd5effb0453274},  // level 4
    {2069, 0xf0bddfcef87e363c},  // level 5
    {2068, 0xb668a5afdac71613},  // level 6
    {2294, 0x40bd1f3db62e298f},  // level 7
    {2541, 0xeb5a36a2730cfa36},  // level 8
    {2577, 0xbfd816a12871365f},  // level 9
    {2771, 0x485afe1547718afa},  // level 10
    {3058, 0xf3fdb55374538ce7},  // level 11
    {3096, 0xaad2fa895243d57a},  // level 12
    {3089, 0xaa3f998a14c4644a},  // level 13
    {3444, 0xc23fc72dfa6b8a2f},  // level 14
    {3844, 0xf84db4d6d8cc72f0},  // level 15
    {3663, 0x66e8e9b5db8b6c06},  // level 16
    {4036, 0x909ed446f9411340},  // level 17
    {4436, 0xd2931dc3d09e0305},  // level 18
    {4350, 0x0fffec61e978a60e},  // level 19
    {4961, 0xf34d2dacd340779b},  // level 20
}};

// The script with every event after the first (the throttle that starts the ride, which must
// not come before the controls appear) moved by `frames` frames.
pf::InputScript shifted(const pf::InputScript& script, int frames) {
  pf::InputScript out;
  bool first = true;
  for (pf::ScriptEvent e : script.events()) {
    if (!first) e.time_us += frames * content::k_ride_frame_us;
    first = false;
    out.add(e);
  }
  return out;
}

class AllLevels : public ::testing::TestWithParam<int> {
 protected:
  std::optional<pf::InputScript> solution() {
    std::string error;
    std::optional<pf::InputScript> s =
        content::load_script(content::solution_file(GetParam()), &error);
    EXPECT_TRUE(s) << error;
    return s;
  }
};

TEST_P(AllLevels, SolutionFinishesWithoutACrashWhereItDidWhenMade) {
  const std::optional<pf::InputScript> script = solution();
  ASSERT_TRUE(script);
  const content::RideEnd r = content::ride_level(GetParam(), *script);
  ASSERT_TRUE(r.completed && !r.crashed) << r.describe();
  const PinnedEnd& pinned = k_pinned_ends[static_cast<size_t>(GetParam() - 1)];
  char now[64];
  std::snprintf(now, sizeof now, "{%" PRIu64 ", 0x%016" PRIx64 "}", r.frames, r.state_hash);
  EXPECT_TRUE(r.frames == pinned.frames && r.state_hash == pinned.state_hash)
      << "the ride now ends at " << now << " " << r.describe();
  EXPECT_GE(GameController::starsCollected, 1);  // the run-up's star at least
}

// Every level has stars to pick up; from the fourth on, a save point to continue from.
TEST_P(AllLevels, HasStarsAndLaterASavePoint) {
  std::string error;
  const std::optional<content::LevelLayout> level = content::load_level(GetParam(), &error);
  ASSERT_TRUE(level) << error;
  EXPECT_GE(level->stars.size(), 1u);
  EXPECT_GE(level->pickups.size(), 1u);
  if (GetParam() >= 4) {
    EXPECT_GE(level->savepoints.size(), 1u);
  }
}

TEST_P(AllLevels, SolutionSurvivesTapsTwoFramesOff) {
  const std::optional<pf::InputScript> script = solution();
  ASSERT_TRUE(script);
  for (int frames : {-2, 2}) {
    const content::RideEnd r = content::ride_level(GetParam(), shifted(*script, frames));
    EXPECT_TRUE(r.completed && !r.crashed) << frames << " frames: " << r.describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevels, ::testing::Range(1, k_levels + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
