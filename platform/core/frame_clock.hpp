// The frame clock: a pure function from elapsed real time to game time and physics steps.
#pragma once

#include <cstdint>

namespace pf {

struct FrameTick {
  int64_t real_delta_us = 0;  // after the cap
  int64_t game_delta_us = 0;  // real delta times the time scale
  int steps = 0;              // physics steps to run this frame
};

// Game time is kept in whole microseconds and physics steps are whole ticks, so long runs never
// drift. A frame longer than max_frame_us counts as max_frame_us: a machine too slow to keep up
// slows the game down instead of running ever more steps per frame.
class FrameClock {
 public:
  static constexpr int64_t k_step_us = 20000;        // 0.02 s physics step
  static constexpr int64_t k_max_frame_us = 333333;  // at most 1/3 s (16 steps) per frame

  FrameTick advance(int64_t real_delta_us, double time_scale);
  int64_t accumulator_us() const { return accumulator_us_; }
  void reset() { accumulator_us_ = 0; }

 private:
  int64_t accumulator_us_ = 0;
};

// The real time of headless frame `index` (counting from 0) at a fixed rate, exact in whole
// microseconds: frame deltas alternate so that N frames at 60 Hz take N/60 s to the microsecond.
int64_t fixed_rate_frame_end_us(uint64_t index, int frames_per_second);

}  // namespace pf
