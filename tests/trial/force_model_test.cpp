// The trial bike's force model, flip scoring and pitch reading, case by case.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/math/quat.hpp"
#include "trial/motorcycle_controller.hpp"

namespace {

using Drive = Motorcycle_Controller;
using pf::Vec3;

// One row holds the inputs of a single Drive::drive call, then the outputs it must give. Rows
// differ from their neighbours in one or two inputs, so a failing row points at the branch that
// changed.
struct Case {
  const char* name;
  bool ground, air, accel, brake, left, right;
  float vx;
  double qz;
  int n;
  // Only x and y of the force and y and z of the hips push are compared; the other components in
  // the rows have no effect.
  Vec3 force, hips;
  // TableOfCases sets no step length, so its factor 0.02 has to match the one drive uses by
  // default: -120 per second becomes a kick of -2.4.
  float rear_kick, front_kick;  // per second; the step multiplies by dt
  // Empty means drive must leave the spin unset, which is a different result from a spin of 0.
  std::optional<float> spin;
};

// dt 0.02 s. n/6, n/10 and n/1.5 scale the hips pushes: n 6 gives 1, 0, 4; n 10 gives 1, 1, 6.67.
// clang-format off
const std::vector<Case> k_cases = {
  // name                                gnd    air    accel  brake  left   right  vx     qz   n   force                   hips                 rear kick    front kick   spin
  {"rest",                               true,  false, false, false, false, false, 0,     0,   6,  {},                     {0, 50, -10},        0,           0,           {}},
  {"throttle on ground",                 true,  false, true,  false, false, false, 5,     0,   6,  {230, 0, 0},            {},                  -120,        0,           {}},
  {"throttle in air",                    false, true,  true,  false, false, false, 5,     0,   6,  {10, -100, 0},          {0, 80, 10},         -124.99999f, -66.666664f, {}},
  {"throttle and lean forward in air",   false, true,  true,  false, false, true,  5,     0,   6,  {60, -100, 0},          {0, 0, 60},          -360,        -333.3333f,  -1.0f},
  {"lean back, throttle, air, slow",     false, true,  true,  false, true,  false, 5,     0,   6,  {60, 0, 0},             {0, 180, -290},      -124.99999f, -66.666664f, 3.0f},
  {"lean back, throttle, air, fast",     false, true,  true,  false, true,  false, 12,    0,   6,  {-90, 0, 0},            {0, 180, -290},      -124.99999f, -66.666664f, 1.1f},
  {"lean back, throttle, ground, slow",  true,  false, true,  false, true,  false, 5,     0,   6,  {530, 0, 0},            {0, 100, -300},      -120,        0,           1.1f},
  {"lean back, throttle, ground, fast",  true,  false, true,  false, true,  false, 12,    0,   6,  {30, 100, 0},           {0, 100, -300},      -120,        0,           1.1f},
  {"lean back in air",                   false, true,  false, false, true,  false, 5,     0,   6,  {10, 100, 0},           {0, 150, -310},      0,           0,           2.0f},
  {"lean back rolling backwards",        true,  false, false, false, true,  false, -1,    0,   6,  {2300, -500, 0},        {0, 150, -310},      0,           0,           {}},
  {"lean back standing",                 true,  false, false, false, true,  false, -0.05f, 0,  6,  {},                     {0, 150, -310},      0,           0,           {}},
  {"lean back and forward: back wins",   true,  false, false, false, true,  true,  2,     0,   6,  {},                     {0, 150, -310},      0,           0,           {}},
  {"lean forward, throttle, nose up",    true,  false, true,  false, false, true,  5,     0.4, 6,  {240, 0, 0},            {0, 0, 60},          -120,        0,           -4.5f},
  {"the same with n 10",                 true,  false, true,  false, false, true,  5,     0.4, 10, {240, 0, 0},            {0, 280, 100},       -120,        0,           -4.5f},
  {"lean forward, throttle, level",      true,  false, true,  false, false, true,  5,     0.2, 6,  {280, 0, 0},            {0, 0, 60},          -120,        0,           -1.0f},
  {"lean forward, no throttle, ground",  true,  false, false, false, false, true,  2,     0,   6,  {-800, 100, 0},         {0, 50, 50},         0,           0,           {}},
  {"rest, n 10",                         true,  false, false, false, false, false, 0,     0,   10, {},                     {0, 50, -10},        0,           0,           {}},
  // A probe hit on something not tagged "Ground": air forces for the throttle, ground cases
  // for the lean.
  {"neither ground nor air",             false, false, true,  false, true,  false, 5,     0,   6,  {310, -100, 0},         {0, 180, -290},      -124.99999f, -66.666664f, 1.1f},
};
// clang-format on

TEST(TrialForceModel, TableOfCases) {
  // The speed, the nose angle and the hips divisor each have rows on both sides of a switch. With
  // lean back and throttle in the air, for example, vx 5 gives a force of 60 and spin 3, while vx
  // 12 gives -90 and 1.1.
  for (const Case& c : k_cases) {
    SCOPED_TRACE(c.name);
    Drive::DriveInput in;
    in.on_ground = c.ground;
    in.in_air = c.air;
    in.accelerate = c.accel;
    in.brake = c.brake;
    in.left = c.left;
    in.right = c.right;
    in.velocity = {c.vx, 0, 0};
    // This is the z part of the bike's rotation, not an angle. With lean forward and throttle on
    // the ground, 0.4 counts as nose up and gives spin -4.5, while 0.2 counts as level and gives
    // -1.
    in.quat_z = c.qz;
    in.iterations = c.n;
    // The ray hits in every row, so the lean forward without throttle gets its -800 push.
    // FrontRayOnlyDecidesTheNoThrottleLeanForward covers the miss.
    in.front_ray_hits = [] { return true; };
    const Drive::DriveOutput out = Drive::drive(in);
    EXPECT_NEAR(out.force.x, c.force.x, 1e-3);
    EXPECT_NEAR(out.force.y, c.force.y, 1e-3);
    EXPECT_NEAR(out.hips_push.y, c.hips.y, 1e-3);
    EXPECT_NEAR(out.hips_push.z, c.hips.z, 1e-3);
    EXPECT_NEAR(out.rear_kick, c.rear_kick * 0.02f, 1e-5);
    EXPECT_NEAR(out.front_kick, c.front_kick * 0.02f, 1e-5);
    // Presence is compared first and ends the test on a mismatch, because reading the value of an
    // empty optional below would be undefined.
    ASSERT_EQ(out.spin.has_value(), c.spin.has_value());
    if (c.spin) {
      EXPECT_FLOAT_EQ(*out.spin, *c.spin);
    }
  }
}

// One braking step moves vx by 0.4 against the direction of travel: 5 becomes 4.6. It does not
// stop at zero, so -0.3 becomes 0.1. From 0 to 3 inclusive the brake leaves the speed alone.
TEST(TrialForceModel, BrakeDeadBandAndLimits) {
  struct B {
    float vx, after;
    // The lock has three states: true locks the wheel, false lets it go, and empty gives no order,
    // so the wheel keeps the state it had.
    std::optional<bool> lock;
  };
  // 3.01 and 3 sit on either side of the upper edge of the dead band: the first drops to 2.61 and
  // locks both wheels, the second keeps its speed and gives no lock order.
  for (const B& b : {B{5, 4.6f, true}, B{3.01f, 2.61f, true}, B{3, 3, std::nullopt},
                     B{0, 0, std::nullopt}, B{-0.3f, 0.1f, true}}) {
    SCOPED_TRACE(b.vx);
    Drive::DriveInput in;
    in.on_ground = true;
    in.brake = true;
    in.velocity = {b.vx, 0, 0};
    const auto out = Drive::drive(in);
    EXPECT_NEAR(out.velocity.x, b.after, 1e-5);
    EXPECT_EQ(out.rear_lock, b.lock);
    EXPECT_EQ(out.front_lock, b.lock);
  }
  // Not braking lets both wheels go; the throttle lets the rear go even inside the dead band.
  Drive::DriveInput in;
  in.on_ground = true;
  in.velocity = {1, 0, 0};
  EXPECT_EQ(Drive::drive(in).rear_lock, false);
  EXPECT_TRUE(Drive::drive(in).front_dynamic);
  // At vx 1 the brake is in its dead band and gives no order for the front wheel. The throttle
  // still releases the rear one, which has to turn to drive the bike.
  in.brake = in.accelerate = true;
  EXPECT_EQ(Drive::drive(in).rear_lock, false);
  EXPECT_EQ(Drive::drive(in).front_lock, std::nullopt);

  // Air limits, off the ground only; they come before the brake reads vx.
  Drive::DriveInput air;
  // Each limit eases the speed back by a step: 19 goes to 18.5 and a fall of -11 goes to -10.75,
  // not straight to -10. Only on_ground being false matters, as in_air is not set here.
  air.velocity = {19, -11, 0};
  EXPECT_NEAR(Drive::drive(air).velocity.x, 18.5f, 1e-5);
  EXPECT_NEAR(Drive::drive(air).velocity.y, -10.75f, 1e-5);
  // These values are within the limits and must come back unchanged, so the comparison is exact.
  air.velocity = {18.5f, -10, 0};
  EXPECT_EQ(Drive::drive(air).velocity, air.velocity);
  air.on_ground = true;
  air.velocity = {19, -11, 0};
  EXPECT_EQ(Drive::drive(air).velocity, air.velocity);
}

// The push of -800 needs three things at once: the front ray hits, the bike is not in the air, and
// vx is not below -0.1. Each check below takes one of them away from a case that otherwise pushes.
TEST(TrialForceModel, FrontRayOnlyDecidesTheNoThrottleLeanForward) {
  Drive::DriveInput in;
  in.on_ground = true;
  in.right = true;
  in.velocity = {-0.1f, 0, 0};  // -0.1 in single precision is just below -0.1: no push
  in.front_ray_hits = [] { return true; };
  EXPECT_EQ(Drive::drive(in).force.x, 0);
  in.velocity = {0, 0, 0};
  EXPECT_EQ(Drive::drive(in).force.x, -800);
  in.front_ray_hits = [] { return false; };
  EXPECT_EQ(Drive::drive(in).force.x, 0);
  in.front_ray_hits = [] { return true; };
  in.in_air = true;
  EXPECT_EQ(Drive::drive(in).force.x, 0);
}

// A quaternion and its negation describe the same rotation, and physics may hand over either, so
// the pitch can't be read from the sign of z or w alone. At 200 degrees z is sin 100 = 0.985 and w
// is cos 100 = -0.174; negating both must still read 200, on a 0 to 360 scale and not as -160.
TEST(TrialForceModel, PitchAndNoseUpReadTheSameForQAndMinusQ) {
  for (float deg : {10.0f, 40.0f, 200.0f, 215.0f, 235.0f, 330.0f}) {
    SCOPED_TRACE(deg);
    const pf::Quat q = pf::angle_axis(deg, {0, 0, 1});
    const pf::Quat minus{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Drive::pitch_deg(q), deg, 1e-3);
    EXPECT_NEAR(Drive::pitch_deg(minus), deg, 1e-3);
  }
}

// A pitch near 215 arms the flip, and a later reading near level scores it and disarms. Coming out
// at the high end, such as 325 or 330, gives 100; coming out at the low end, such as 20 or 25,
// gives 150. Readings in between, such as 280 or 100, keep it armed.
TEST(TrialFlips, SequencesScoreOncePerFlip) {
  struct Run {
    std::vector<float> z;
    int points;
  };
  // In the third run neither 200 nor 225 arms, so the 330 and 20 that follow score nothing. In the
  // fourth, 215 arms, the first 330 scores 100, the second 330 and the 20 find it disarmed, and
  // 215 then 325 score another 100.
  for (const Run& r : {Run{{0, 100, 215, 280, 330}, 100},        // back flip
                       Run{{0, 215, 100, 20}, 150},              // armed on the way up, comes back
                       Run{{200, 225, 330, 20}, 0},              // jumped over the window
                       Run{{215, 330, 330, 20, 215, 325}, 200},  // two flips, one each
                       Run{{215, 25}, 150}}) {
    // The caller keeps the armed flag between frames and score_flip changes it through the
    // reference, so each run needs its own, starting disarmed.
    bool armed = false;
    int total = 0;
    for (float z : r.z) total += Drive::score_flip(armed, z);
    EXPECT_EQ(total, r.points);
  }
  // A frame scores one flip at most and leaves it disarmed.
  bool armed = true;
  // 325 pays out and clears the flag, so the reading of 10 on the next call has nothing left to
  // score.
  EXPECT_EQ(Drive::score_flip(armed, 325), 100);
  EXPECT_FALSE(armed);
  EXPECT_EQ(Drive::score_flip(armed, 10), 0);
}

}  // namespace
