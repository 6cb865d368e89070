// Mat4 construction, product and general inverse.
#include "platform/math/mat4.hpp"

#include <cmath>

namespace pf {

// The offsets sit in the fourth column, which transform_point adds in and transform_vector never
// reads.
Mat4 Mat4::translation(Vec3 t) {
  Mat4 r = identity();
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r = identity();
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

// Expects a unit q, since nothing here normalises it. A quarter turn about z, q = (0, 0, 0.7071,
// 0.7071), gives r(0, 0) = 0 and r(1, 0) = 1, so +x goes to +y.
Mat4 Mat4::rotation(Quat q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Mat4 r = identity();
  r.at(0, 0) = 1 - 2 * (y * y + z * z);
  r.at(0, 1) = 2 * (x * y - z * w);
  r.at(0, 2) = 2 * (x * z + y * w);
  r.at(1, 0) = 2 * (x * y + z * w);
  r.at(1, 1) = 1 - 2 * (x * x + z * z);
  r.at(1, 2) = 2 * (y * z - x * w);
  r.at(2, 0) = 2 * (x * z - y * w);
  r.at(2, 1) = 2 * (y * z + x * w);
  r.at(2, 2) = 1 - 2 * (x * x + y * y);
  return r;
}

Mat4 Mat4::trs(Vec3 pos, Quat rot, Vec3 scale) {
  Mat4 r = rotation(rot);
  // Scaling the columns equals rotation * scaling without a matrix product. Scaling rows instead
  // would stretch along the parent's axes, after the turn.
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) *= scale.x;
    r.at(row, 1) *= scale.y;
    r.at(row, 2) *= scale.z;
  }
  r.at(0, 3) = pos.x;
  r.at(1, 3) = pos.y;
  r.at(2, 3) = pos.z;
  return r;
}

// Each pair of limits must differ, as their difference is a divisor. With near 0 and far 10 the z
// row is 0.2 * z - 1, taking 0 to -1 and 10 to 1.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float near, float far) {
  Mat4 r = identity();
  r.at(0, 0) = 2.0f / (right - left);
  r.at(1, 1) = 2.0f / (top - bottom);
  r.at(2, 2) = 2.0f / (far - near);
  r.at(0, 3) = -(right + left) / (right - left);
  r.at(1, 3) = -(top + bottom) / (top - bottom);
  r.at(2, 3) = -(far + near) / (far - near);
  return r;
}

Mat4 Mat4::perspective(float fov_y_deg, float aspect, float near, float far) {
  const float f = 1.0f / std::tan(deg_to_rad(fov_y_deg) * 0.5f);
  // Starts from zeros, not identity: at(3, 3) has to stay 0 so that w is z alone.
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // With near 1 and far 3 these two terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3
  // / 3 = 1 after the divide by w.
  r.at(2, 2) = (far + near) / (far - near);
  r.at(2, 3) = -2.0f * far * near / (far - near);
  r.at(3, 2) = 1.0f;  // w = +z: the camera looks down +z
  return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
      r.at(row, col) = s;
    }
  }
  return r;
}

std::optional<Mat4> try_inverse(const Mat4& in) {
  // Cofactor expansion via 2x2 sub-determinants, in double: a chain of scaled transforms can
  // have a small determinant that float would swamp.
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = in.m[i];
  auto e = [&a](int row, int col) { return a[col * 4 + row]; };

  // s0 to s5 are the 2x2 determinants of rows 0 and 1, c0 to c5 those of rows 2 and 3. Each s
  // pairs with the c of the two other columns, so the indices add up to 5: s0 uses columns 0 and
  // 1, c5 columns 2 and 3.
  const double s0 = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  const double s1 = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  const double s2 = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  const double s3 = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  const double s4 = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  const double s5 = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  const double c5 = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  const double c4 = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  const double c3 = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  const double c2 = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  const double c1 = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  const double c0 = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);

  const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;

  // Singular relative to the matrix's own size: |det| can be at most the product of the
  // column lengths, so compare against that instead of a fixed epsilon (a 0.01-scale model
  // matrix is fine even though its determinant is 1e-6).
  double bound = 1.0;
  for (int col = 0; col < 4; ++col) {
    double n = 0.0;
    for (int row = 0; row < 4; ++row) n += e(row, col) * e(row, col);
    bound *= std::sqrt(n);
  }
  // Written as a negated > so that a NaN bound is rejected too, as is a zero column, where both
  // sides are 0.
  if (!std::isfinite(det) || !(std::fabs(det) > 1e-10 * bound)) return std::nullopt;
  const double inv = 1.0 / det;

  double r[16];
  auto out = [&r](int row, int col) -> double& { return r[col * 4 + row]; };
  // The adjugate over det: out(row, col) is the signed cofactor of e(col, row), hence the swapped
  // indices. Columns 0 and 1 use the c terms, columns 2 and 3 the s terms.
  out(0, 0) = (e(1, 1) * c5 - e(1, 2) * c4 + e(1, 3) * c3) * inv;
  out(0, 1) = (-e(0, 1) * c5 + e(0, 2) * c4 - e(0, 3) * c3) * inv;
  out(0, 2) = (e(3, 1) * s5 - e(3, 2) * s4 + e(3, 3) * s3) * inv;
  out(0, 3) = (-e(2, 1) * s5 + e(2, 2) * s4 - e(2, 3) * s3) * inv;
  out(1, 0) = (-e(1, 0) * c5 + e(1, 2) * c2 - e(1, 3) * c1) * inv;
  out(1, 1) = (e(0, 0) * c5 - e(0, 2) * c2 + e(0, 3) * c1) * inv;
  out(1, 2) = (-e(3, 0) * s5 + e(3, 2) * s2 - e(3, 3) * s1) * inv;
  out(1, 3) = (e(2, 0) * s5 - e(2, 2) * s2 + e(2, 3) * s1) * inv;
  out(2, 0) = (e(1, 0) * c4 - e(1, 1) * c2 + e(1, 3) * c0) * inv;
  out(2, 1) = (-e(0, 0) * c4 + e(0, 1) * c2 - e(0, 3) * c0) * inv;
  out(2, 2) = (e(3, 0) * s4 - e(3, 1) * s2 + e(3, 3) * s0) * inv;
  out(2, 3) = (-e(2, 0) * s4 + e(2, 1) * s2 - e(2, 3) * s0) * inv;
  out(3, 0) = (-e(1, 0) * c3 + e(1, 1) * c1 - e(1, 2) * c0) * inv;
  out(3, 1) = (e(0, 0) * c3 - e(0, 1) * c1 + e(0, 2) * c0) * inv;
  out(3, 2) = (-e(3, 0) * s3 + e(3, 1) * s1 - e(3, 2) * s0) * inv;
  out(3, 3) = (e(2, 0) * s3 - e(2, 1) * s1 + e(2, 2) * s0) * inv;

  Mat4 result;
  for (int i = 0; i < 16; ++i) result.m[i] = static_cast<float>(r[i]);
  return result;
}

Mat4 inverse(const Mat4& m) {
  // Mat4{} is all zeros, so transform_point then gives the origin, its w of 0 skipping the divide.
  return try_inverse(m).value_or(Mat4{});
}

// Scale in m still applies, so a unit v may not come back unit length.
Vec3 transform_vector(const Mat4& m, Vec3 v) {
  return {m.at(0, 0) * v.x + m.at(0, 1) * v.y + m.at(0, 2) * v.z,
          m.at(1, 0) * v.x + m.at(1, 1) * v.y + m.at(1, 2) * v.z,
          m.at(2, 0) * v.x + m.at(2, 1) * v.y + m.at(2, 2) * v.z};
}

}  // namespace pf
