// Vector helpers that are too long to inline, and the debug formatting.
#include "platform/math/vec.hpp"

#include <cmath>
#include <cstdio>

namespace pf {

namespace {

constexpr double k_pi_d = 3.14159265358979323846;

// atan2 of |cross| and dot in double stays accurate for tiny angles, where acos of a float dot
// would be off by tenths of a degree; it also gives 0 for zero vectors.
float angle_from(double cross_len, double dot_ab) {
  return static_cast<float>(std::atan2(cross_len, dot_ab) * (180.0 / 3.14159265358979323846));
}

// |a x b| and a . b, in double.
void cross_len_and_dot(Vec3 a, Vec3 b, double& cross_len, double& dot_ab) {
  const double cx = double(a.y) * b.z - double(a.z) * b.y;
  const double cy = double(a.z) * b.x - double(a.x) * b.z;
  const double cz = double(a.x) * b.y - double(a.y) * b.x;
  dot_ab = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  cross_len = std::sqrt(cx * cx + cy * cy + cz * cz);
}

}  // namespace

Vec2 move_towards(Vec2 cur, Vec2 target, float max_delta) {
  const Vec2 diff = target - cur;
  const float dist = length(diff);
  if (dist <= max_delta || dist == 0.0f) return target;
  return cur + diff * (max_delta / dist);
}

Vec3 move_towards(Vec3 cur, Vec3 target, float max_delta) {
  const Vec3 diff = target - cur;
  const float dist = length(diff);
  if (dist <= max_delta || dist == 0.0f) return target;
  return cur + diff * (max_delta / dist);
}

float angle_deg(Vec2 a, Vec2 b) {
  const double c = double(a.x) * b.y - double(a.y) * b.x;
  const double d = double(a.x) * b.x + double(a.y) * b.y;
  return angle_from(std::fabs(c), d);
}

float signed_angle_deg(Vec2 a, Vec2 b) {
  // + 0.0 turns a -0 cross into +0 so exact opposites read +180, keeping (-180, 180].
  const double c = double(a.x) * b.y - double(a.y) * b.x + 0.0;
  const double d = double(a.x) * b.x + double(a.y) * b.y;
  return angle_from(c, d);
}

float angle_deg(Vec3 a, Vec3 b) {
  double c, d;
  cross_len_and_dot(a, b, c, d);
  return angle_from(c, d);
}

bool angle_deg_exceeds(Vec3 a, Vec3 b, float limit_deg) {
  double c, d;
  cross_len_and_dot(a, b, c, d);
  // atan(c / d) <= c / d, so c <= d * limit (in radians) bounds the angle by the limit; the
  // factor 1 - 1e-4 keeps it clear of the roundings of atan2, the degree scale and the float
  // (a few parts in 1e7), so angle_deg would read it at or below the limit too. A NaN, a
  // negative limit or a turn past 90 degrees fails the test and takes the full path.
  if (d > 0 && c <= d * (double(limit_deg) * (k_pi_d / 180.0) * (1 - 1e-4))) return false;
  return angle_from(c, d) > limit_deg;
}

std::string to_string(Vec2 v) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", double(v.x), double(v.y));
  return buf;
}

std::string to_string(Vec3 v) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
  return buf;
}

std::string to_string(Color c) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", double(c.r), double(c.g), double(c.b),
                double(c.a));
  return buf;
}

}  // namespace pf
