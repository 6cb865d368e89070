// Quaternions: composition order, the z-x-y Euler convention and its [0, 360) read-back,
// interpolation and the look/from-to constructors.
#include "platform/math/quat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace pf {
namespace {

void expect_vec_near(Vec3 got, Vec3 want, float tol = 1e-5f) {
  EXPECT_LT(distance(got, want), tol) << to_string(got) << " want " << to_string(want);
}

// Angles are equal modulo 360 within tol degrees.
void expect_deg_near(float got, float want, float tol) {
  EXPECT_LT(std::fabs(delta_angle_deg(got, want)), tol) << got << " want " << want;
}

void expect_in_range(Vec3 e) {
  for (float a : {e.x, e.y, e.z}) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
}

TEST(Quat, ProductAppliesRightOperandFirst) {
  const Quat yaw = angle_axis(90, k_up);
  const Quat pitch_down = angle_axis(90, k_right);
  // Pitch first sends forward to down, and the yaw about up then leaves it there.
  expect_vec_near((yaw * pitch_down) * k_forward, -k_up);
  expect_vec_near(yaw * (pitch_down * k_forward), -k_up);
  // The other order yaws forward to right first; pitching about right keeps it.
  expect_vec_near((pitch_down * yaw) * k_forward, k_right);
  expect_vec_near(angle_axis(90, k_forward) * k_right, k_up);
}

TEST(Quat, FromEulerMatchesIndependentQuaternion) {
  // qy(45) * qx(30) * qz(60) expanded by hand from the half-angle products.
  const Quat q = from_euler_deg({30, 45, 60});
  EXPECT_NEAR(q.x, 0.3919038f, 1e-6f);
  EXPECT_NEAR(q.y, 0.2005621f, 1e-6f);
  EXPECT_NEAR(q.z, 0.3604234f, 1e-6f);
  EXPECT_NEAR(q.w, 0.8223632f, 1e-6f);

  // z, then x, then y: forward pitches down under x = 90, then y = 90 leaves it pointing down;
  // up tips to forward, then yaws to right.
  const Quat g = from_euler_deg({90, 90, 0});
  expect_vec_near(g * k_forward, -k_up);
  expect_vec_near(g * k_up, k_right);

  // The stored sign is the one the half angles give: 350 deg about z has w = cos(175 deg) < 0.
  const Quat back = from_euler_deg({0, 0, 350});
  EXPECT_LT(back.w, 0.0f);
  EXPECT_LT((Quat::identity() * back).w, 0.0f);
}

TEST(Quat, PositivePitchLiftsTheFront) {
  EXPECT_GT((from_euler_deg({0, 0, 0.3f}) * k_right).y, 0.0f);
}

TEST(Quat, EulerReadBackWrapsInto0To360) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 0, -10}, {0, 0, 350}},
      {{0, 0, 0.3f}, {0, 0, 0.3f}},
      {{0, 0, -0.3f}, {0, 0, 359.7f}},
      {{-0.3f, 0, 0}, {359.7f, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-45, 170, -120}, {315, 170, 240}},
      {{0, -90, 0}, {0, 270, 0}},
      {{80, 400, 725}, {80, 40, 5}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, 180}, {0, 0, 180}},
      {{89.5f, 10, 20}, {89.5f, 10, 20}},
      {{-89.5f, -10, 20}, {270.5f, 350, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(to_string(c.in));
    const Vec3 e = to_euler_deg(from_euler_deg(c.in));
    expect_in_range(e);
    expect_deg_near(e.x, c.out.x, 2e-3f);
    expect_deg_near(e.y, c.out.y, 2e-3f);
    expect_deg_near(e.z, c.out.z, 2e-3f);
  }
  // Small tilts read as small positive angles or just under 360, never wrapped the wrong way.
  const float up = to_euler_deg(from_euler_deg({0, 0, 0.3f})).z;
  EXPECT_GT(up, 0.0f);
  EXPECT_LT(up, 1.0f);
  const float down = to_euler_deg(from_euler_deg({0, 0, -0.3f})).z;
  EXPECT_GT(down, 359.0f);
  EXPECT_LT(down, 360.0f);
}

TEST(Quat, EulerGimbalLockKeepsTheRotation) {
  const Vec3 cases[] = {{90, 30, 0}, {90, 30, 40}, {-90, 10, 20}, {90, -170, 100}};
  for (const Vec3& in : cases) {
    SCOPED_TRACE(to_string(in));
    const Quat q = from_euler_deg(in);
    const Vec3 e = to_euler_deg(q);
    expect_in_range(e);
    expect_deg_near(e.x, in.x, 1e-3f);
    EXPECT_EQ(e.z, 0.0f);
    EXPECT_LT(angle_deg(from_euler_deg(e), q), 1e-2f);
  }
}

TEST(Quat, EulerRoundTripsOverAGridOfOrientations) {
  for (int x = -180; x <= 180; x += 45) {
    for (int y = -180; y <= 180; y += 60) {
      for (int z = -180; z <= 180; z += 60) {
        const Quat q = from_euler_deg({float(x), float(y), float(z)});
        const Vec3 e = to_euler_deg(q);
        expect_in_range(e);
        EXPECT_LT(angle_deg(from_euler_deg(e), q), 1e-2f) << x << " " << y << " " << z;
      }
    }
  }
}

// The Euler conversions as plainly written: three angle_axis turns, and std::atan2, std::hypot
// and std::fmod on every angle. The library's conversions skip work (remembered answers, the
// standard's zero cases of atan2 and hypot, fmod below 360) and must give these very bits.
Quat plain_from_euler(Vec3 e) {
  return angle_axis(e.y, k_up) * angle_axis(e.x, k_right) * angle_axis(e.z, k_forward);
}

float plain_wrapped(double rad) {
  double d = std::fmod(rad * (180.0 / 3.14159265358979323846), 360.0);
  if (d < 0.0) d += 360.0;
  float f = static_cast<float>(d);
  if (f >= 360.0f) f = 0.0f;
  return f + 0.0f;
}

Vec3 plain_to_euler(Quat in) {
  const Quat q = normalized(in);
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double r00 = 1.0 - 2.0 * (y * y + z * z);
  const double r02 = 2.0 * (x * z + y * w);
  const double r10 = 2.0 * (x * y + z * w);
  const double r11 = 1.0 - 2.0 * (x * x + z * z);
  const double r12 = 2.0 * (y * z - x * w);
  const double r20 = 2.0 * (x * z - y * w);
  const double r22 = 1.0 - 2.0 * (x * x + y * y);
  const double cos_x = std::hypot(r02, r22);
  const double ax = std::atan2(-r12, cos_x);
  double ay, az;
  if (cos_x < 1e-5) {
    ay = std::atan2(-r20, r00);
    az = 0.0;
  } else {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  }
  return {plain_wrapped(ax), plain_wrapped(ay), plain_wrapped(az)};
}

// Bit for bit, except that any NaN matches any NaN: which NaN comes out of a product of two is
// not fixed even by the plain formula (the compiler may order a multiply's operands either way).
template <class T>
bool same_bits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(float) == 0);
  float fa[sizeof(T) / sizeof(float)], fb[sizeof(T) / sizeof(float)];
  std::memcpy(fa, &a, sizeof(T));
  std::memcpy(fb, &b, sizeof(T));
  for (size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
    if (std::isnan(fa[i]) && std::isnan(fb[i])) continue;
    if (std::memcmp(&fa[i], &fb[i], sizeof(float)) != 0) return false;
  }
  return true;
}

TEST(Quat, EulerConversionsGiveThePlainFormulasBits) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float angles[] = {0.0f,  -0.0f, 1e-30f, -1e-30f, 0.3f,    -0.3f, 45.5f, -90.0f, 90.0f,
                          180.0f, 359.99f, 360.0f, -720.25f, 1e20f, inf,  -inf,  nan};
  std::vector<Quat> turns;
  // Twice over, so the second pass is answered from what the first left behind; -0 and +0
  // (and every other pair) are asked one after the other.
  for (int pass = 0; pass < 2; ++pass) {
    for (float x : angles) {
      for (float y : angles) {
        for (float z : angles) {
          const Vec3 e{x, y, z};
          const Quat q = from_euler_deg(e);
          ASSERT_TRUE(same_bits(q, plain_from_euler(e))) << x << " " << y << " " << z;
          if (pass == 0) turns.push_back(q);
        }
      }
    }
  }
  // Read back: every turn above (single-axis ones have the signed zeros), quaternions with
  // zero parts of either sign, gimbal lock, not unit length, zero and NaN.
  for (float a : {0.0f, -0.0f}) {
    for (float b : {0.0f, -0.0f}) {
      for (float s : {0.0f, -0.0f, 0.6f, -0.6f, 1.0f, -1.0f}) {
        for (float c : {0.0f, -0.0f, 0.8f, -0.8f, 1.0f, -1.0f}) {
          turns.push_back({a, b, s, c});
          turns.push_back({s, a, b, c});
          turns.push_back({a, s, b, c});
          turns.push_back({s, c, a, b});
        }
      }
    }
  }
  for (const Vec3 e : {Vec3{90, 30, 0}, Vec3{-90, 10, 20}, Vec3{89.9999f, 5, 0}})
    turns.push_back(plain_from_euler(e));
  turns.push_back({0.1f, 0.2f, 0.3f, 4.0f});
  turns.push_back({0, 0, 0, 0});
  turns.push_back({nan, 0, 0, 1});
  for (int pass = 0; pass < 2; ++pass) {
    for (const Quat& q : turns) {
      ASSERT_TRUE(same_bits(to_euler_deg(q), plain_to_euler(q)))
          << q.x << " " << q.y << " " << q.z << " " << q.w;
    }
  }
}

TEST(Quat, SlerpEndpointsMidpointAndShortestPath) {
  const Quat a = Quat::identity();
  const Quat b = angle_axis(90, k_up);
  EXPECT_LT(angle_deg(slerp(a, b, 0), a), 1e-3f);
  EXPECT_LT(angle_deg(slerp(a, b, 1), b), 1e-3f);
  EXPECT_LT(angle_deg(slerp(a, b, 5), b), 1e-3f);  // clamped
  EXPECT_LT(angle_deg(slerp(a, b, 0.5f), angle_axis(45, k_up)), 1e-3f);
  EXPECT_LT(angle_deg(slerp(a, b, 0.25f), angle_axis(22.5f, k_up)), 1e-3f);

  // 270 deg about up is -90 the short way round, so halfway is -45, not +135.
  const Quat long_way = angle_axis(270, k_up);
  EXPECT_LT(angle_deg(slerp(a, long_way, 0.5f), angle_axis(-45, k_up)), 1e-3f);
  EXPECT_LT(angle_deg(nlerp(a, long_way, 0.5f), angle_axis(-45, k_up)), 1e-3f);
  EXPECT_NEAR(angle_deg(a, long_way), 90.0f, 1e-3f);
}

TEST(Quat, InverseUndoes) {
  const Quat q = from_euler_deg({20, -35, 110});
  expect_vec_near(inverse(q) * (q * Vec3{1, 2, 3}), {1, 2, 3});
  EXPECT_EQ(normalized(Quat{0, 0, 0, 0}).w, 1.0f);
}

TEST(Quat, LookRotationAimsForwardAndKeepsUpClose) {
  struct Case {
    Vec3 forward, up;
  };
  const Case cases[] = {{{1, 0, 0}, k_up},  {{0, 0, -1}, k_up},     {{1, 1, 0}, k_up},
                        {{0, -3, 2}, k_up}, {{1, 0, 0}, {0, 0, 1}}, {{2, 1, -1}, {1, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(to_string(c.forward) + " up " + to_string(c.up));
    const Quat q = look_rotation(c.forward, c.up);
    const Vec3 f = normalized(c.forward);
    expect_vec_near(q * k_forward, f);
    // The closest up to the requested one is its part at right angles to forward.
    expect_vec_near(q * k_up, normalized(c.up - dot(c.up, f) * f));
    expect_vec_near(q * k_right, cross(q * k_up, f));
  }
  EXPECT_LT(angle_deg(look_rotation({}), Quat::identity()), 1e-4f);
  expect_vec_near(look_rotation(k_up, k_up) * k_forward, k_up);  // parallel up: still aims
}

TEST(Quat, FromToRotationIncludingOpposites) {
  const Vec3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}},
                           {{1, 0, 0}, {-1, 0, 0}},
                           {{0, 0, 2}, {0, 0, -5}},
                           {{1, 2, 3}, {1, 2, 3}},
                           {{1, 2, 3}, {-3, 0.5f, 1}}};
  for (const auto& p : pairs) {
    expect_vec_near(from_to_rotation(p[0], p[1]) * normalized(p[0]), normalized(p[1]));
  }
  EXPECT_EQ(from_to_rotation({}, k_up).w, 1.0f);
}

}  // namespace
}  // namespace pf
