// 4x4 transforms for rendering: column-major (m[col * 4 + row]), column vectors, so a * b
// applies b first. Projections are left-handed (+z into the screen) with clip depth in [-1, 1].
#pragma once

#include <optional>

#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"

namespace pf {

struct Mat4 {
  float m[16] = {};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  static constexpr Mat4 identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scaling(Vec3 s);
  static Mat4 rotation(Quat q);
  // Scale first, then rotate, then translate: the usual object-to-world transform.
  static Mat4 trs(Vec3 pos, Quat rot, Vec3 scale);
  // Maps the box to clip space: x, y and z (near -> -1, far -> 1) into [-1, 1].
  static Mat4 orthographic(float left, float right, float bottom, float top, float near, float far);
  // fov_y_deg is the full vertical field of view in degrees; aspect is width / height.
  static Mat4 perspective(float fov_y_deg, float aspect, float near, float far);
};

Mat4 operator*(const Mat4& a, const Mat4& b);

// The general inverse, or nullopt if m is singular (or too close to it to trust).
std::optional<Mat4> try_inverse(const Mat4& m);
// As try_inverse, but a singular m gives all zeros so the failure is visible, not silent.
Mat4 inverse(const Mat4& m);

// Transforms a point (w = 1), dividing by the resulting w unless it is 1 or 0. Inline: every
// world position read or set goes through it.
inline Vec3 transform_point(const Mat4& m, Vec3 p) {
  const float x = m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3);
  const float y = m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3);
  const float z = m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3);
  const float w = m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
  if (w == 1.0f || w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}
// Transforms a direction (w = 0): translation is ignored.
Vec3 transform_vector(const Mat4& m, Vec3 v);

}  // namespace pf
