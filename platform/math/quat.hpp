// Unit quaternions for 3D orientation. Rotations follow the left-handed world axes of vec.hpp:
// +90 deg about y turns forward (+z) to right (+x); +90 deg about z turns right (+x) to up (+y).
#pragma once

#include "platform/math/vec.hpp"

namespace pf {

// Stored sign is kept as-is everywhere (q and -q are the same rotation, but callers that
// interpolate or compare components may rely on which one they built).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat identity() { return {}; }
};

// a * b applies b first, then a.
constexpr Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q is assumed unit length).
constexpr Vec3 operator*(Quat q, Vec3 v) {
  const Vec3 u{q.x, q.y, q.z};
  const Vec3 t = 2.0f * cross(u, v);
  return v + q.w * t + cross(u, t);
}

constexpr float dot(Quat a, Quat b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// The opposite rotation; also correct for non-unit quaternions. Zero stays identity.
Quat inverse(Quat q);
// Unit-length copy; a zero quaternion becomes identity.
Quat normalized(Quat q);

// Angle in degrees, [0, 180], needed to turn a into b.
float angle_deg(Quat a, Quat b);

// Rotation of deg degrees about axis (need not be unit); a zero axis gives identity.
Quat angle_axis(float deg, Vec3 axis);

// Euler angles in degrees; applied z first, then x, then y (q = qy * qx * qz). With the bike
// seen from the side, z is its pitch (+ lifts the front), y its heading, x its lean.
Quat from_euler_deg(Vec3 e);
// Reads back angles in [0, 360) for the same order. At x = +-90 (gimbal lock) y and z share
// one degree of freedom: z is reported as 0 and y carries the whole turn.
Vec3 to_euler_deg(Quat q);

// Shortest-path spherical interpolation, t clamped to [0, 1].
Quat slerp(Quat a, Quat b, float t);
// Normalised linear interpolation along the shorter path, t clamped; cheaper, not constant-speed.
Quat nlerp(Quat a, Quat b, float t);

// Rotation taking +z to forward with +y as close to up as possible. Zero forward gives identity;
// up parallel to (or zero) forward falls back to the smallest turn from +z onto forward.
Quat look_rotation(Vec3 forward, Vec3 up = k_up);

// Smallest rotation taking direction from onto direction to; identity if either is zero.
Quat from_to_rotation(Vec3 from, Vec3 to);

}  // namespace pf
