// Clock-driven movers.
#include "track/clock_movers.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/scalar.hpp"
#include "track/pendulum_trigger.hpp"

namespace track {
float swing_fraction(double clock_s, float speed, float factor) {
  const double s = std::sin(clock_s * static_cast<double>(speed));
  return pf::clamp01(static_cast<float>((s * factor + 1) / 2));
}
}  // namespace track

void Pend::on_start() {
  qStart = pf::angle_axis(angle, Angles);
  qEnd = pf::angle_axis(-angle, Angles);
}

void Pend::on_frame() {
  if (pendTrigger && !pendulumTrigger::canMovePend) return;
  transform().set_rotation(
      pf::nlerp(qStart, qEnd, track::swing_fraction(pf::time::now(), speed, factor)));
}

void Boat::on_start() {
  orgY = transform().position().y;
}

namespace {

// The sine of a phase and of the phase 1.5 on, for the last phase asked: boats on the same wave
// speed ask with the same phase in a frame.
struct WaveSines {
  double phase = 0, rise = 0, tilt = 0;
  bool made = false;

  void at(double p) {
    if (made && std::bit_cast<uint64_t>(p) == std::bit_cast<uint64_t>(phase)) return;
    phase = p;
    rise = std::sin(p);
    tilt = std::sin(p + 1.5);
    made = true;
  }
};

}  // namespace

void Boat::on_frame() {
  constinit thread_local WaveSines wave;
  wave.at(pf::time::now() * static_cast<double>(waveSpeed));
  pf::Vec3 p = transform().position();
  p.y = orgY + moveDis * static_cast<float>(wave.rise);
  transform().set_position(p);
  const pf::Vec3 e = transform().local_euler();
  transform().set_local_euler({e.x, e.y, 3 * static_cast<float>(wave.tilt)});
}
