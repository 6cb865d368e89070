// 2D/3D vectors and colours. World axes are left-handed: x right, y up, z forward into the screen.
#pragma once

#include <cmath>
#include <string>

#include "platform/math/scalar.hpp"

namespace pf {

struct Vec2 {
  float x = 0, y = 0;

  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  Vec2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  Vec3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

inline constexpr Vec3 k_up{0, 1, 0};
inline constexpr Vec3 k_right{1, 0, 0};
inline constexpr Vec3 k_forward{0, 0, 1};

// Below this length a vector has no usable direction and normalises to zero.
inline constexpr float k_min_normal_length = 1e-5f;

// ---- Vec2 ----
constexpr Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
  return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, float s) {
  return {a.x * s, a.y * s};
}
constexpr Vec2 operator*(float s, Vec2 a) {
  return {a.x * s, a.y * s};
}
constexpr Vec2 operator/(Vec2 a, float s) {
  return {a.x / s, a.y / s};
}
constexpr Vec2 scale(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}
constexpr float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
constexpr float length_sq(Vec2 a) {
  return dot(a, a);
}
inline float length(Vec2 a) {
  return std::sqrt(length_sq(a));
}
inline float distance(Vec2 a, Vec2 b) {
  return length(b - a);
}
inline Vec2 normalized(Vec2 a) {
  const float len = length(a);
  return len < k_min_normal_length ? Vec2{} : a / len;
}
constexpr Vec2 lerp_unclamped(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return lerp_unclamped(a, b, clamp01(t));
}
// Moves at most max_delta (same units as the vectors) and never overshoots target.
Vec2 move_towards(Vec2 cur, Vec2 target, float max_delta);
// Unsigned angle between a and b in degrees, [0, 180]; 0 if either is zero.
float angle_deg(Vec2 a, Vec2 b);
// Angle from a to b in degrees, (-180, 180]; positive is counter-clockwise (x right, y up).
float signed_angle_deg(Vec2 a, Vec2 b);

// ---- Vec3 ----
constexpr Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
  return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
constexpr Vec3 operator*(float s, Vec3 a) {
  return {a.x * s, a.y * s, a.z * s};
}
constexpr Vec3 operator/(Vec3 a, float s) {
  return {a.x / s, a.y / s, a.z / s};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Plain component formula; in our left-handed axes cross(k_up, k_forward) == k_right.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float length_sq(Vec3 a) {
  return dot(a, a);
}
inline float length(Vec3 a) {
  return std::sqrt(length_sq(a));
}
inline float distance(Vec3 a, Vec3 b) {
  return length(b - a);
}
inline Vec3 normalized(Vec3 a) {
  const float len = length(a);
  return len < k_min_normal_length ? Vec3{} : a / len;
}
constexpr Vec3 lerp_unclamped(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return lerp_unclamped(a, b, clamp01(t));
}
Vec3 move_towards(Vec3 cur, Vec3 target, float max_delta);
// Unsigned angle between a and b in degrees, [0, 180]; 0 if either is zero.
float angle_deg(Vec3 a, Vec3 b);
// angle_deg(a, b) > limit_deg, the same answer for every input; an angle well inside the limit
// is settled without the arc tangent.
bool angle_deg_exceeds(Vec3 a, Vec3 b, float limit_deg);

constexpr Vec3 to_vec3(Vec2 v, float z = 0) {
  return {v.x, v.y, z};
}
constexpr Vec2 to_vec2(Vec3 v) {
  return {v.x, v.y};
}

// ---- Color ----
// Linear RGBA, nominally in [0, 1]; defaults to opaque white so an unset tint changes nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color lerp(Color a, Color b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Debug text with two decimals, e.g. "(1.00, 2.00, 3.00)"; colours print r, g, b, a.
std::string to_string(Vec2 v);
std::string to_string(Vec3 v);
std::string to_string(Color c);

}  // namespace pf
