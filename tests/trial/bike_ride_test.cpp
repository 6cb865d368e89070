// The trial bike on Bullet, ridden through the on-screen buttons: it accelerates without a
// wheelie, climbs, lands a drop, flips when leaned back in the air and brakes to a stop.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/trial/trial_fixture.hpp"

namespace trial_test {
namespace {

TEST_F(TrialTest, ThrottleFromRestRidesWithoutAWheelie) {
  ride(flat());
  run_more(1.5);
  const float x0 = frame_position().x;
  hold("Accel", true);
  float worst = 0;
  for (int i = 0; i < 5 * 60; ++i) {
    frames(1);
    const float p = pitch();
    worst = std::max(worst, std::min(p, 360 - p));
  }
  EXPECT_NEAR(frame().velocity().x, 12.7f, 1.5f);
  EXPECT_GT(frame_position().x - x0, 30);
  EXPECT_LT(worst, 3);
  EXPECT_TRUE(Motorcycle_Controller::onGround);
}

TEST_F(TrialTest, ClimbsA20DegreeSlopeFromAStandstill) {
  // 5 m high, starting 2 m before its foot.
  content::TrialLevel l;
  const float run = 5 / std::tan(pf::deg_to_rad(20));
  l.ground = {{{-20, 0}, {2, 0}, {2 + run, 5}, {60, 5}}};
  l.finish = {55, 5};
  ride(l);
  run_more(1.5);
  hold("Accel", true);
  run_more(8);
  EXPECT_GT(frame_position().x, 2 + run + 2);
  EXPECT_GT(frame_position().y, 5);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
}

TEST_F(TrialTest, LandsADropOf2MetresOnTheThrottle) {
  content::TrialLevel l;
  l.ground = {{{-20, 0}, {60, 0}}, {{60.5f, -2}, {200, -2.1f}}};
  l.finish = {190, -2};
  ride(l);
  run_more(1.5);
  hold("Accel", true);
  while (frame_position().x < 62) frames(1);
  run_more(2);
  const float p = pitch();
  EXPECT_LT(std::min(p, 360 - p), 5);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_LT(frame_position().y, -1);
}

TEST_F(TrialTest, LeanBackInTheAirTurnsAScoredBackFlip) {
  // A 25 degree kicker with a 2 m lip, a gap and a 30 degree landing.
  content::TrialLevel l;
  l.ground = {{{-20, 0}, {150, 0}, {153, 0.4f}, {156.86f, 2.2f}},
              {{162.86f, -0.8f}, {172, -6.08f}, {260, -6.08f}}};
  l.finish = {250, -6.08f};
  ride(l);
  run_more(1.5);
  hold("Accel", true);
  while (frame_position().x < 156.5f) frames(1);
  hold("Left", true);
  while (Motorcycle_Controller::score == 0 && pf::time::now() < 30) {
    frames(1);
    if (pitch() > 300 && pitch() < 320) hold("Left", false);
  }
  hold("Left", false);
  run_more(1.5);
  EXPECT_EQ(Motorcycle_Controller::score, 100);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  const float p = pitch();
  EXPECT_LT(std::min(p, 360 - p), 10);
}

TEST_F(TrialTest, BrakesToAStopAndHolds) {
  ride(flat(400));
  run_more(1.5);
  hold("Accel", true);
  run_more(8);
  hold("Accel", false);
  hold("Brake", true);
  run_more(2);
  const float x = frame_position().x;
  run_more(3);
  EXPECT_NEAR(frame_position().x, x, 0.05f);
  EXPECT_LT(std::fabs(frame().velocity().x), 0.2f);
}

}  // namespace
}  // namespace trial_test
