// Rides a level on an input script in a fresh engine, as `bikegame --level N --input FILE` does,
// and sums up how the ride ended.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/input/input_script.hpp"

namespace level_test {

constexpr int64_t k_frame_us = 16'667;

struct RideResult {
  bool completed = false;
  bool crashed = false;
  double time_s = 0;
  uint64_t frames = 0;      // frames run until the finish, the crash or the time limit
  uint64_t state_hash = 0;  // of the bike's and wheels' poses and velocities at the end
  float bike_x = 0;         // m, where the ride ended
  std::string cause;        // the crash line of the log, if any
  std::string describe() const;
};

// The solution script of level `level` in the content folder.
std::filesystem::path solution_file(int level);

// Plays `script` on level `level` until the finish, a crash or `limit_s` seconds of game time.
RideResult ride(int level, const pf::InputScript& script, double limit_s = 120);

}  // namespace level_test
