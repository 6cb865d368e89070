// Vectors, colours and rects: degenerate inputs and the half-open containment rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace pf {
namespace {

TEST(Vec, NormalizedOfZeroOrTinyStaysZero) {
  EXPECT_EQ(normalized(Vec3{}), Vec3{});
  EXPECT_EQ(normalized(Vec3{1e-6f, 0, 0}), Vec3{});
  EXPECT_EQ(normalized(Vec2{0, 5e-6f}), Vec2{});
  EXPECT_FLOAT_EQ(length(normalized(Vec3{3, 4, 12})), 1.0f);
}

TEST(Vec, AxesAreLeftHanded) {
  EXPECT_EQ(cross(k_up, k_forward), k_right);
}

TEST(Vec, AnglesIncludingZeroAndTinyOnes) {
  EXPECT_FLOAT_EQ(angle_deg(k_right, k_up), 90.0f);
  EXPECT_EQ(angle_deg(Vec3{}, k_up), 0.0f);
  EXPECT_FLOAT_EQ(angle_deg(k_right, -k_right), 180.0f);
  // Float acos of the dot would read ~0.0 or ~0.03 here; atan2 keeps the small angle.
  EXPECT_NEAR(angle_deg(Vec3{1, 0, 0}, Vec3{1, 1e-4f, 0}), 0.005729578f, 1e-7f);

  EXPECT_FLOAT_EQ(signed_angle_deg({1, 0}, {0, 1}), 90.0f);
  EXPECT_FLOAT_EQ(signed_angle_deg({1, 0}, {0, -1}), -90.0f);
  EXPECT_FLOAT_EQ(signed_angle_deg({1, 0}, {-1, 0}), 180.0f);
  EXPECT_EQ(signed_angle_deg({}, {1, 0}), 0.0f);
}

// The limit test answers as angle_deg(a, b) > limit does, right at the limit and a float step
// either side of it, for small and large turns, tiny and long vectors, and odd limits.
TEST(Vec, AngleLimitTestAgreesWithTheAngleEverywhere) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<std::pair<Vec3, Vec3>> pairs = {
      {k_up, k_up}, {k_up, -k_up}, {k_right, k_up}, {{}, k_up}, {{1, 0, 0}, {1, 1e-4f, 0}},
      {{1e-20f, 0, 0}, {0, 1e-20f, 0}}, {{1e20f, 1, 0}, {1e20f, -1, 0}}};
  for (int i = 0; i < 3000; ++i) {
    const Vec3 a{u(rng), u(rng), u(rng)};
    // Mostly near a (a link bent a little), some anywhere.
    const float spread = i % 3 == 0 ? 1.0f : 0.05f;
    const Vec3 b = i % 3 == 0 ? Vec3{u(rng), u(rng), u(rng)}
                              : a + Vec3{u(rng), u(rng), u(rng)} * spread;
    pairs.push_back({a, b});
  }
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const auto& [a, b] : pairs) {
    const float angle = angle_deg(a, b);
    std::vector<float> limits = {angle, std::nextafter(angle, inf), std::nextafter(angle, -inf),
                                 angle * 1.00001f, angle * 0.99999f, angle * 1.0002f,
                                 angle * 0.9998f, 0.0f, -0.0f, -5.0f, 30.0f, 90.0f, 179.0f,
                                 inf, -inf, nan};
    for (float limit : limits)
      ASSERT_EQ(angle_deg_exceeds(a, b, limit), angle > limit)
          << to_string(a) << " " << to_string(b) << " limit " << limit << " angle " << angle;
  }
}

TEST(Vec, MoveTowardsStopsOnTarget) {
  EXPECT_LT(distance(move_towards(Vec3{0, 0, 0}, Vec3{0, 3, 4}, 2.0f), Vec3{0, 1.2f, 1.6f}), 1e-6f);
  EXPECT_EQ(move_towards(Vec3{0, 0, 0}, Vec3{0, 3, 4}, 5.5f), (Vec3{0, 3, 4}));
  EXPECT_EQ(move_towards(Vec2{1, 1}, Vec2{1, 1}, 1.0f), (Vec2{1, 1}));
}

TEST(Vec, LerpClampsAndToStringFormats) {
  EXPECT_EQ(lerp(Vec2{0, 0}, Vec2{2, 4}, 3.0f), (Vec2{2, 4}));
  EXPECT_EQ(lerp_unclamped(Vec2{0, 0}, Vec2{2, 4}, -1.0f), (Vec2{-2, -4}));
  EXPECT_EQ(lerp(Color{0, 0, 0, 0}, Color{}, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(to_string(Vec3{1, 2, 3}), "(1.00, 2.00, 3.00)");
  EXPECT_EQ(to_string(Vec2{-0.125f, 2.5f}), "(-0.12, 2.50)");
  EXPECT_EQ(to_string(Color{}), "(1.00, 1.00, 1.00, 1.00)");
}

TEST(Rect, ContainsIsHalfOpenWhicheverWayItIsWritten) {
  struct Case {
    Vec2 p;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true},  {{1.999f, 0.999f}, true}, {{2, 0}, false},
                        {{0, 1}, false}, {{-0.001f, 0.5f}, false}, {{1, 0.5f}, true},
                        {{2, 1}, false}};
  const Rect forward{0, 0, 2, 1};
  const Rect backward{2, 1, -2, -1};  // same area, written from the other corner
  for (const Case& c : cases) {
    EXPECT_EQ(forward.contains(c.p), c.inside) << to_string(c.p);
    EXPECT_EQ(backward.contains(c.p), c.inside) << to_string(c.p);
  }
  EXPECT_FALSE((Rect{1, 1, 0, 5}.contains({1, 2})));
  EXPECT_EQ(backward.size(), (Vec2{2, 1}));
  EXPECT_EQ(backward.center(), (Vec2{1, 0.5f}));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
  const Rect a{0, 0, 2, 2};
  EXPECT_TRUE(a.overlaps({1, 1, 2, 2}));
  EXPECT_TRUE(a.overlaps({3, 3, -2, -2}));
  EXPECT_FALSE(a.overlaps({2, 0, 1, 2}));     // touching edge
  EXPECT_FALSE(a.overlaps({1, 1, 0, 0.5f}));  // empty, even though it sits inside
  EXPECT_FALSE(a.overlaps({5, 5, 1, 1}));
}

}  // namespace
}  // namespace pf
