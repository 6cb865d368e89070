// Scalar helpers: rounding ties, tolerance edges, and angle wrapping at the seams.
#include "platform/math/scalar.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace pf {
namespace {

TEST(RoundHalfEven, TiesGoToEvenAndZeroKeepsItsSign) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {{0.5, 0.0},       {1.5, 2.0},   {2.5, 2.0},   {3.5, 4.0},
                        {-0.5, -0.0},     {-1.5, -2.0}, {-2.5, -2.0}, {2.4999999, 2.0},
                        {2.5000001, 3.0}, {-0.4, -0.0}, {7.0, 7.0},   {1e300, 1e300}};
  for (const Case& c : cases) {
    const double r = round_half_even(c.in);
    EXPECT_EQ(r, c.out) << c.in;
    EXPECT_EQ(std::signbit(r), std::signbit(c.out)) << c.in;
  }
}

TEST(RoundHalfEven, DecimalsAndIntegerForms) {
  // Exactly representable ties, so the expected result doesn't hinge on binary rounding.
  EXPECT_EQ(round_half_even(0.125, 2), 0.12);
  EXPECT_EQ(round_half_even(0.375, 2), 0.38);
  EXPECT_EQ(round_half_even(-0.125, 2), -0.12);
  EXPECT_EQ(round_half_even(1.0625, 3), 1.062);
  EXPECT_EQ(round_half_even(2.5, 0), 2.0);

  EXPECT_EQ(round_half_even_int(2.5), 2);
  EXPECT_EQ(round_half_even_int(-3.5), -4);
  EXPECT_EQ(round_half_even_int(1e20), INT_MAX);
  EXPECT_EQ(round_half_even_int(std::nan("")), 0);
  EXPECT_EQ(truncate_to_int(2.7), 2);
  EXPECT_EQ(truncate_to_int(-2.7), -2);
  EXPECT_EQ(truncate_to_int(-1e20), INT_MIN);
}

TEST(ApproxEqual, RelativeWithTinyAbsoluteFloor) {
  struct Case {
    float a, b;
    bool equal;
  };
  const Case cases[] = {{1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},
                        {0.0f, 1e-7f, true},        {0.0f, 1e-5f, false},
                        {1e6f, 1e6f + 0.5f, true},  {1e6f, 1e6f + 2.0f, false},
                        {-1.0f, 1.0f, false},       {-0.0f, 0.0f, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(approx_equal(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(approx_equal(c.b, c.a), c.equal) << "symmetry " << c.a << " vs " << c.b;
  }
}

TEST(Angles, DeltaAngleIsShortestAndInHalfOpenRange) {
  struct Case {
    float a, b, delta;
  };
  const Case cases[] = {{0, 90, 90},   {0, 270, -90}, {350, 10, 20},  {10, 350, -20},
                        {0, 180, 180}, {180, 0, 180}, {0, -180, 180}, {720, 30, 30},
                        {-30, 30, 60}, {0, 540, 180}, {45, 45, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(delta_angle_deg(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
  }
}

TEST(Angles, LerpAngleTakesTheShorterArc) {
  struct Case {
    float a, b, t, out;
  };
  const Case cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 270, 0.5f, -45},
                        {0, 90, 2.0f, 90},    {0, 90, -1.0f, 0},  {170, -170, 0.25f, 175}};
  for (const Case& c : cases) {
    EXPECT_NEAR(lerp_angle_deg(c.a, c.b, c.t), c.out, 1e-4f) << c.a << " -> " << c.b;
  }
}

TEST(Angles, WrapStaysBelow360EvenForTinyNegatives) {
  EXPECT_FLOAT_EQ(wrap_deg_360(-10.0f), 350.0f);
  EXPECT_FLOAT_EQ(wrap_deg_360(720.0f), 0.0f);
  EXPECT_FLOAT_EQ(wrap_deg_360(361.0f), 1.0f);
  // 360 - 1e-6 rounds to 360.0f; the half-open range must still hold.
  const float w = wrap_deg_360(-1e-6f);
  EXPECT_GE(w, 0.0f);
  EXPECT_LT(w, 360.0f);
}

TEST(Scalar, RepeatPingPongAndMoveTowards) {
  EXPECT_FLOAT_EQ(repeat(-0.5f, 2.0f), 1.5f);  // unlike fmod, which gives -0.5
  EXPECT_FLOAT_EQ(repeat(5.0f, 2.0f), 1.0f);
  EXPECT_LT(repeat(-1e-9f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(ping_pong(2.5f, 2.0f), 1.5f);
  EXPECT_FLOAT_EQ(ping_pong(5.0f, 2.0f), 1.0f);

  EXPECT_FLOAT_EQ(move_towards(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_EQ(move_towards(0.9f, 1.0f, 0.3f), 1.0f);  // lands exactly, no overshoot
  EXPECT_FLOAT_EQ(move_towards(0.0f, -1.0f, 0.25f), -0.25f);

  EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(lerp_unclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(inverse_lerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(inverse_lerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_EQ(sign(-0.0f), 1.0f);
  EXPECT_EQ(sign(-2.0f), -1.0f);
}

TEST(Scalar, SmoothDampClosesInWithoutOvershootAndHonoursTheSpeedCap) {
  // One step of 0.1 s from 0 towards 10 over 0.3 s, worked through the cubic by hand:
  // omega = 6.667, x = 0.667, e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3) = 0.51291.
  float v = 0;
  const float one = smooth_damp(0, 10, v, 0.3f, 1000, 0.1f);
  EXPECT_NEAR(one, 10 - (10 + 6.6667f) * 0.51291f, 1e-3);
  EXPECT_GT(v, 0);
  // The cap limits the distance taken into account to speed * time: 2 * 0.3 = 0.6.
  float capped_v = 0;
  EXPECT_NEAR(smooth_damp(0, 10, capped_v, 0.3f, 2, 0.1f), 0.6f - (0.6f + 0.4f) * 0.51291f, 1e-3);
  // Many steps reach the target and stop there, from either side; elapsed 0 stays put.
  for (float from : {0.0f, 20.0f}) {
    float x = from, vel = 0;
    for (int i = 0; i < 200; ++i) {
      x = smooth_damp(x, 10, vel, 0.3f, 1000, 0.02f);
      EXPECT_TRUE(from < 10 ? x <= 10 : x >= 10) << from << " step " << i;
    }
    EXPECT_NEAR(x, 10, 1e-4);
  }
  float still = 0;
  EXPECT_EQ(smooth_damp(3, 10, still, 0.3f, 1000, 0), 3);
}

}  // namespace
}  // namespace pf
