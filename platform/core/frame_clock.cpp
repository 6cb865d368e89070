// Frame clock arithmetic.
#include "platform/core/frame_clock.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

FrameTick FrameClock::advance(int64_t real_delta_us, double time_scale) {
  FrameTick t;
  t.real_delta_us = std::clamp<int64_t>(real_delta_us, 0, k_max_frame_us);
  const double scale = std::max(0.0, time_scale);
  t.game_delta_us = std::llround(static_cast<double>(t.real_delta_us) * scale);
  accumulator_us_ += t.game_delta_us;
  // Time short of a whole step stays in the accumulator for later frames: two game deltas of 16667
  // us give 0 steps, then 1 with 13334 us left over.
  t.steps = static_cast<int>(accumulator_us_ / k_step_us);
  accumulator_us_ -= t.steps * k_step_us;
  return t;
}

int64_t fixed_rate_frame_end_us(uint64_t index, int frames_per_second) {
  // Multiplying before dividing keeps rounding from adding up: at 60 the ends are 16666, 33333,
  // 50000.
  return static_cast<int64_t>((index + 1) * 1000000ull / static_cast<uint64_t>(frames_per_second));
}

}  // namespace pf
