// Rides a level on an input script headless, as `bikegame --level N --input FILE` plays it, and
// sums up how the ride ended: used by the solution maker and by the level tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/input/input_script.hpp"

namespace content {

constexpr int64_t k_ride_frame_us = 16'667;  // one headless frame, rounded up

struct RideEnd {
  bool completed = false;
  bool crashed = false;
  double time_s = 0;        // game time at the end
  uint64_t frames = 0;      // frames run until the finish, the crash or the end of the ride
  uint64_t state_hash = 0;  // of the bike's and wheels' poses and velocities at the end
  float bike_x = 0;         // m, where the bike was at the end
  float best_x = 0;         // m, the furthest it got
  double best_at_s = 0;     // game time when it last got further (by 0.5 m)
  std::string cause;        // the crash line of the log, if any
  std::string describe() const;
};

// The solution script of level `level` in the content folder.
std::filesystem::path solution_file(int level);

// Plays `script` on level `level` in a fresh engine (store in memory) until the finish, a crash,
// `limit_s` seconds of game time, or `stall_s` seconds without getting 0.5 m further, on bike
// index `bike` (0-based).
RideEnd ride_level(int level, const pf::InputScript& script, double limit_s = 120,
                   double stall_s = 1e9, int bike = 0);

}  // namespace content
