// Out-of-line scalar helpers whose edge cases (float rounding at the wrap, ties) need some care.
#include "platform/math/scalar.hpp"

#include <cmath>

namespace pf {

namespace {

// Wraps in double so t - floor(t / len) * len keeps precision; the float conversion can still
// round up to len, which would break the half-open range.
float wrap(double t, double len) {
  if (!(len > 0.0)) return 0.0f;
  double r = t - std::floor(t / len) * len;
  float out = static_cast<float>(r);
  if (out >= static_cast<float>(len) || out < 0.0f) out = 0.0f;
  return out + 0.0f;  // turns -0 into +0
}

int saturate_to_int(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<int>::max());
  if (v <= lo) return std::numeric_limits<int>::min();
  if (v >= hi) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

float repeat(float t, float len) {
  return wrap(t, len);
}

float wrap_deg_360(float deg) {
  return wrap(deg, 360.0);
}

float delta_angle_deg(float a, float b) {
  float d = wrap(static_cast<double>(b) - static_cast<double>(a), 360.0);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

double round_half_even(double value) {
  // Beyond 2^52 every double is already an integer; NaN and infinities pass through.
  if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0) return value;
  const double lower = std::floor(value);
  const double frac = value - lower;  // exact for |value| < 2^52
  double r = lower;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(lower, 2.0) != 0.0)) r = lower + 1.0;
  return std::copysign(r, value);  // also keeps -0 for small negatives
}

double round_half_even(double value, int decimals) {
  static constexpr double k_pow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  // Large magnitudes have no fraction left at that many places; scaling would only lose bits.
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
  const double p = k_pow10[decimals];
  return round_half_even(value * p) / p;
}

int round_half_even_int(double value) {
  return saturate_to_int(round_half_even(value));
}

int truncate_to_int(double value) {
  return saturate_to_int(std::trunc(value));
}

float smooth_damp(float cur, float target, float& velocity, float smooth_time_s, float max_speed,
                  float elapsed_s) {
  const float t = std::fmax(0.0001f, smooth_time_s);
  const float omega = 2.0f / t;
  const float x = omega * elapsed_s;
  // A cubic fit of exp(-x), good over the range a frame reaches.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float max_change = max_speed * t;
  const float change = std::fmin(std::fmax(cur - target, -max_change), max_change);
  const float temp = (velocity + omega * change) * elapsed_s;
  velocity = (velocity - omega * temp) * e;
  float result = (cur - change) + (change + temp) * e;
  const bool target_above = target - cur > 0.0f;
  if (target_above == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

}  // namespace pf
