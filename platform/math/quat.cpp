// Quaternion construction, Euler conversion and interpolation.
#include "platform/math/quat.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/math/bit_memo.hpp"

namespace pf {

namespace {

constexpr double k_pi_d = 3.14159265358979323846;
constexpr double k_deg_d = 180.0 / k_pi_d;

// Builds a quaternion from an orthonormal basis given as the columns of a rotation matrix
// (r[row][col]); picks the largest diagonal term so the square root never goes near zero.
Quat from_basis(const double r[3][3]) {
  const double trace = r[0][0] + r[1][1] + r[2][2];
  double x, y, z, w;
  if (trace > 0.0) {
    const double s = 2.0 * std::sqrt(trace + 1.0);
    w = 0.25 * s;
    x = (r[2][1] - r[1][2]) / s;
    y = (r[0][2] - r[2][0]) / s;
    z = (r[1][0] - r[0][1]) / s;
  } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
    const double s = 2.0 * std::sqrt(1.0 + r[0][0] - r[1][1] - r[2][2]);
    w = (r[2][1] - r[1][2]) / s;
    x = 0.25 * s;
    y = (r[0][1] + r[1][0]) / s;
    z = (r[0][2] + r[2][0]) / s;
  } else if (r[1][1] > r[2][2]) {
    const double s = 2.0 * std::sqrt(1.0 + r[1][1] - r[0][0] - r[2][2]);
    w = (r[0][2] - r[2][0]) / s;
    x = (r[0][1] + r[1][0]) / s;
    y = 0.25 * s;
    z = (r[1][2] + r[2][1]) / s;
  } else {
    const double s = 2.0 * std::sqrt(1.0 + r[2][2] - r[0][0] - r[1][1]);
    w = (r[1][0] - r[0][1]) / s;
    x = (r[0][2] + r[2][0]) / s;
    y = (r[1][2] + r[2][1]) / s;
    z = 0.25 * s;
  }
  return normalized(Quat{float(x), float(y), float(z), float(w)});
}

// Wraps radians into [0, 360) degrees; float rounding just below 360 must not read as 360;
// fmod returns its argument unchanged below 360 either way, as every atan2 angle is.
float wrapped_deg(double rad) {
  double d = rad * k_deg_d;
  if (!(std::fabs(d) < 360.0)) d = std::fmod(d, 360.0);
  if (d < 0.0) d += 360.0;
  float f = static_cast<float>(d);
  if (f >= 360.0f) f = 0.0f;
  return f + 0.0f;
}

// The turn about an axis of length len (> 0): sin and cos of the half angle, the sine over len.
Quat turn(float deg, Vec3 axis, double len) {
  const double half = double(deg) / k_deg_d * 0.5;
  // No turn is the common case (two of the three Euler axes in a side view): sin(+-0) is +-0 and
  // cos(+-0) is 1, so the answer is the same without asking libm.
  const double s = (half == 0 ? half : std::sin(half)) / len;
  const double c = half == 0 ? 1.0 : std::cos(half);
  return {float(axis.x * s), float(axis.y * s), float(axis.z * s), float(c)};
}

Quat euler_product(Vec3 e) {
  // The Euler axes have length 1 exactly, which is what angle_axis would measure them at.
  // Turns of +0 about y and x are the identity's very bits, and so is their product (a side
  // view's pitch alone); the product with the z turn is still made: it can change a zero's sign.
  if (std::bit_cast<uint32_t>(e.x) == 0 && std::bit_cast<uint32_t>(e.y) == 0)
    return Quat::identity() * turn(e.z, k_forward, 1.0);
  return turn(e.y, k_up, 1.0) * turn(e.x, k_right, 1.0) * turn(e.z, k_forward, 1.0);
}

// Atan2 of a zero over a positive x is that zero with its sign (the C standard's own special
// case), answered without the call: a rotation about one axis reads two of its angles this way.
double atan2_of(double y, double x) {
  return y == 0.0 && x > 0.0 ? y : std::atan2(y, x);
}

Vec3 euler_of(Quat in) {
  const Quat q = normalized(in);
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  // The entries of R = Ry * Rx * Rz that the angles are read from.
  const double r00 = 1.0 - 2.0 * (y * y + z * z);
  const double r02 = 2.0 * (x * z + y * w);
  const double r10 = 2.0 * (x * y + z * w);
  const double r11 = 1.0 - 2.0 * (x * x + z * z);
  const double r12 = 2.0 * (y * z - x * w);
  const double r20 = 2.0 * (x * z - y * w);
  const double r22 = 1.0 - 2.0 * (x * x + y * y);
  // cos(x) from the r02/r22 pair rather than sqrt(1 - r12^2): it stays accurate near +-90.
  // hypot(0, v) is |v| (the standard's special case again).
  const double cos_x = r02 == 0.0 && r22 == r22 ? std::fabs(r22) : std::hypot(r02, r22);
  const double ax = atan2_of(-r12, cos_x);
  double ay, az;
  if (cos_x < 1e-5) {
    // Gimbal lock: y and z rotate about the same world axis, so put everything into y.
    ay = atan2_of(-r20, r00);
    az = 0.0;
  } else {
    ay = atan2_of(r02, r22);
    az = atan2_of(r10, r11);
  }
  return {wrapped_deg(ax), wrapped_deg(ay), wrapped_deg(az)};
}

}  // namespace

Quat inverse(Quat q) {
  const float n = dot(q, q);
  if (n == 0.0f) return Quat::identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quat normalized(Quat q) {
  const double n =
      std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
  if (n < 1e-12) return Quat::identity();
  return {float(q.x / n), float(q.y / n), float(q.z / n), float(q.w / n)};
}

float angle_deg(Quat a, Quat b) {
  // Via the relative rotation's vector part and w (atan2) rather than acos(|dot|): acos loses
  // about a tenth of a degree in float near identical orientations.
  const Quat r = inverse(normalized(a)) * normalized(b);
  const double v = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
  return float(2.0 * std::atan2(v, std::fabs(double(r.w))) * k_deg_d);
}

Quat angle_axis(float deg, Vec3 axis) {
  const double len =
      std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
  if (len < 1e-12) return Quat::identity();
  return turn(deg, axis, len);
}

// Objects turned by a fixed step each frame, and the one orientation read by several callers in
// a step, ask with the same bits again and again; the tables answer those without libm.
Quat from_euler_deg(Vec3 e) {
  constinit thread_local detail::BitMemo<Vec3, Quat> memo;
  return memo.get(e, euler_product);
}

Vec3 to_euler_deg(Quat q) {
  constinit thread_local detail::BitMemo<Quat, Vec3> memo;
  return memo.get(q, euler_of);
}

Quat slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  double d = dot(a, b);
  double bx = b.x, by = b.y, bz = b.z, bw = b.w;
  if (d < 0.0) {  // q and -q are the same rotation; take the short way round
    d = -d, bx = -bx, by = -by, bz = -bz, bw = -bw;
  }
  double wa = 1.0 - t, wb = t;
  if (d < 0.9995) {  // otherwise sin(theta) is too small to divide by; lerp is exact enough
    const double theta = std::acos(std::min(d, 1.0));
    const double s = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return normalized(Quat{float(wa * a.x + wb * bx), float(wa * a.y + wb * by),
                         float(wa * a.z + wb * bz), float(wa * a.w + wb * bw)});
}

Quat nlerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  const float sb = dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t, wb = t * sb;
  return normalized(
      Quat{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  const Vec3 f = normalized(forward);
  if (f == Vec3{}) return Quat::identity();
  Vec3 r = cross(up, f);
  if (length(r) < 1e-6f * std::max(1.0f, length(up))) return from_to_rotation(k_forward, f);
  r = normalized(r);
  const Vec3 u = cross(f, r);
  const double m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
  return from_basis(m);
}

Quat from_to_rotation(Vec3 from, Vec3 to) {
  const Vec3 a = normalized(from), b = normalized(to);
  if (a == Vec3{} || b == Vec3{}) return Quat::identity();
  const float d = dot(a, b);
  if (d < -0.999999f) {
    // Opposite directions: any axis at right angles works; prefer one built from x, else y.
    Vec3 axis = cross(k_right, a);
    if (length_sq(axis) < 1e-6f) axis = cross(k_up, a);
    return angle_axis(180.0f, axis);
  }
  const Vec3 c = cross(a, b);
  return normalized(Quat{c.x, c.y, c.z, 1.0f + d});
}

}  // namespace pf
