// Scalar helpers shared by gameplay and the engine layer: interpolation, angle wrapping, rounding.
#pragma once

#include <cmath>
#include <limits>

namespace pf {

inline constexpr float k_pi = 3.14159265358979323846f;

constexpr float deg_to_rad(float deg) {
  return deg * (k_pi / 180.0f);
}
constexpr float rad_to_deg(float rad) {
  return rad * (180.0f / k_pi);
}

constexpr float clamp01(float t) {
  return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// t is clamped to [0, 1], so the result never leaves [a, b].
constexpr float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
constexpr float lerp_unclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

// Where v sits between a and b, clamped to [0, 1]; 0 when a == b (no range to sit in).
constexpr float inverse_lerp(float a, float b, float v) {
  return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

// Steps cur towards target by at most max_delta and lands exactly on target rather than past it.
constexpr float move_towards(float cur, float target, float max_delta) {
  const float diff = target - cur;
  if ((diff < 0.0f ? -diff : diff) <= max_delta) return target;
  return cur + (diff < 0.0f ? -max_delta : max_delta);
}

// v rounded toward zero and kept within [lo, hi]; NaN gives lo. For conversions of computed
// floats (pixel positions, counts) that may be garbage: casting NaN, or a value beyond int, is
// undefined behaviour, and the result often ends up as an array index.
constexpr int clamp_to_int(float v, int lo, int hi) {
  if (!(v > static_cast<float>(lo))) return lo;  // also NaN
  if (!(v < static_cast<float>(hi))) return hi;
  return static_cast<int>(v);
}

// t wrapped into [0, len); len <= 0 yields 0. Unlike fmod, negative t wraps up from len.
float repeat(float t, float len);

// Bounces t back and forth over [0, len].
inline float ping_pong(float t, float len) {
  return len - std::fabs(repeat(t, 2.0f * len) - len);
}

// Angle in degrees wrapped into [0, 360).
float wrap_deg_360(float deg);

// Shortest signed turn from a to b, in degrees, in (-180, 180].
float delta_angle_deg(float a, float b);

// Interpolates from a towards b (degrees) along the shorter arc; t clamped. Not wrapped.
inline float lerp_angle_deg(float a, float b, float t) {
  return a + delta_angle_deg(a, b) * clamp01(t);
}

// Rounds to the nearest integer, exact halves to the even neighbour (0.5 -> 0, 2.5 -> 2);
// keeps the sign of zero (-0.5 -> -0).
double round_half_even(double value);

// Rounds to `decimals` places (clamped to [0, 15]), halves to even. Ties are judged on the
// scaled double, so a decimal with no exact binary form rounds as its nearest double does.
double round_half_even(double value, int decimals);

// round_half_even to int, saturating at the int range; NaN gives 0.
int round_half_even_int(double value);

// Drops the fraction (towards zero), saturating at the int range; NaN gives 0.
int truncate_to_int(double value);

// True when a and b differ by less than a millionth of the larger magnitude, with a small
// absolute floor so values next to zero compare equal too.
inline bool approx_equal(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  const float tol = std::fmax(1e-6f * scale, 8.0f * std::numeric_limits<float>::epsilon());
  return std::fabs(b - a) < tol;
}

// 1 for zero and positives (including -0), -1 for negatives.
constexpr float sign(float v) {
  return v >= 0.0f ? 1.0f : -1.0f;
}

// One step of a critically damped spring from cur towards target: smooth_time_s is roughly the
// time to get there (at least 0.0001 s), velocity (units per second) carries between steps,
// max_speed caps the distance taken into account to max_speed * smooth_time_s, and elapsed_s is
// the time since the previous step. Never overshoots: landing past the target gives the target
// and zero velocity. Elapsed 0 leaves cur where it is.
float smooth_damp(float cur, float target, float& velocity, float smooth_time_s, float max_speed,
                  float elapsed_s);

// C++'s % and std::fmod keep the sign of the dividend; use repeat() for a wrap that doesn't.

}  // namespace pf
