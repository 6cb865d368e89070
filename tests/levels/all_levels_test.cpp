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
    {1205, 0x6102376b71f056a2},  // level 1
    {1265, 0x70ac217303e39557},  // level 2
    {1521, 0xdf3a2bc8c1e57304},  // level 3
    {1726, 0x842b225f760c665d},  // level 4
    {2296, 0x7983b53667b5c8ab},  // level 5
    {2067, 0x67c63c3cc0d0b102},  // level 6
    {2295, 0x3b821ba8ea20898f},  // level 7
    {2541, 0xc40eeec84779f86e},  // level 8
    {2578, 0x97c970fefa232c53},  // level 9
    {2771, 0x4d758de1c0c28f90},  // level 10
    {2940, 0xc73869c7d5b335ab},  // level 11
    {3096, 0xdfa045ed6ef83016},  // level 12
    {3089, 0x0e636412ec224767},  // level 13
    {3064, 0xd879045307e804c7},  // level 14
    {3844, 0xfda5bf2d6c1b2270},  // level 15
    {3663, 0xd8a2064785bf3233},  // level 16
    {4035, 0x317dfb54153c1d22},  // level 17
    {4444, 0x6ffa16fe09a804d5},  // level 18
    {4350, 0xfb71c45d3b97a092},  // level 19
    {4948, 0x72ea2455c5db3e54},  // level 20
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
