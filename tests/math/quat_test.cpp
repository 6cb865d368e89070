// Quaternions: composition order, the z-x-y Euler convention and its [0, 360) read-back,
// interpolation and the look/from-to constructors.
#include "platform/math/quat.hpp"

#include <gtest/gtest.h>

#include <cmath>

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
