// The trial bike ridden on the throttle over a flat track strewn with the pieces its wheels set
// off: the pendulum switch, a tilting section, a lift switch and two pose blenders.
#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "track/loopmove.hpp"
#include "track/pendulum_trigger.hpp"
#include "track/pose_blenders.hpp"
#include "track/tilt_tracks.hpp"
#include "track/trial_switches.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;

// A plate 7 m long and 0.1 m thick, half sunk into the track at `x`.
Ref<SceneObject> plate(const char* name, float x, pf::Transform* parent = nullptr) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  // The plate covers 3.5 m on each side of `x`, so the one at 20 spans 16.5 to 23.5. Its centre at
  // y 0 leaves 0.05 m standing proud of the track for the wheels to meet.
  o->transform().set_position({x, 0, 0});
  o->add<pf::BoxCollider3D>(Vec3{7, 0.1f, 3});
  return o;
}

// `at` is a world position even under a parent: SwingTarget, given {52, 0, 0} beneath a goal at
// {50, -0.5, 0}, ends up 2 m along and 0.5 m above that goal.
Ref<SceneObject> marker(const char* name, Vec3 at, pf::Transform* parent = nullptr) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_position(at);
  return o;
}

class TrialPiecesTest : public trial_test::TrialTest {};

TEST_F(TrialPiecesTest, TheTrialBikeSetsOffEachPieceItRidesOver) {
  ride(flat());
  plate("PendulumSwitch", 10)->add<pendulumTrigger>();

  Ref<SceneObject> section = plate("TiltingSection", 20);
  auto& tilt = section->add<Rotatethistrack>();
  tilt.rotationvalue = -4;
  tilt.tweentime = 0.5f;

  Ref<SceneObject> lift = marker("Lift", {30, 0, 0});
  auto& mover = lift->add<Loopmove>();
  mover.speed = 0.5f;
  mover.waypointRadius = 0.05f;
  mover.waypoints.emplace_back(&marker("LiftBottom", {30, -1, 0})->transform());
  // The mover starts switched off, so a lift found lower at the end was set going by the switch
  // and not by its own update.
  mover.set_enabled(false);
  Ref<SceneObject> lift_switch = plate("LiftSwitch", 30, &lift->transform());
  auto& on = lift_switch->add<enabellift>();
  lift_switch->add<Disablelift>();

  Ref<SceneObject> barrier = marker("Barrier", {45, 5, 0});
  Ref<SceneObject> barrier_down = marker("BarrierDown", {45, 2, 0});
  auto& lower = plate("BarrierPlate", 40)->add<AngleRotateTrigger>();
  lower.objectToMove = barrier;
  lower.targetObj = &barrier_down->transform();
  lower.duration = 2;

  Ref<SceneObject> swing = marker("SwingBase", {50, 0, 0});
  Ref<SceneObject> swing_goal = marker("SwingGoal", {50, -0.5f, 0});
  Ref<SceneObject> swing_target = marker("SwingTarget", {52, 0, 0}, &swing_goal->transform());
  auto& circle = plate("SwingPlate", 50, &swing->transform())->add<circleComponent1>();
  circle.targetObj = &swing_target->transform();

  run_more(1.5);
  hold("Accel", true);
  // The flag is static and outlives any one object, so it is checked before the bike moves;
  // otherwise the true expected later would prove nothing.
  EXPECT_FALSE(pendulumTrigger::canMovePend);
  // At x 25 the bike's centre is 1.5 m past the section's end at 23.5. The clock limit ends the
  // test if the bike stalls, which would otherwise loop here for good.
  while (frame_position().x < 25) {
    frames(1);
    ASSERT_LT(pf::time::now(), 20) << "the bike never got there";
  }
  EXPECT_TRUE(pendulumTrigger::canMovePend);
  const double left_section = pf::time::now();  // the rear wheel left it a moment ago
  while (frame_position().x < 55) {
    frames(1);
    ASSERT_LT(pf::time::now(), 20) << "the bike never got there";
  }
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_TRUE(on.isactivate);
  EXPECT_TRUE(mover.enabled() || mover.targetwaypoint == 0);
  run_more(2);
  EXPECT_NEAR(lift->transform().position().y, -1, 0.2f) << "the lift went down to its waypoint";
  // Below 3 means that the barrier has done over 2 of the 3 m between 5 and its target at 2.
  EXPECT_LT(barrier->transform().position().y, 3);
  EXPECT_LT(swing->transform().position().y, -0.4f);
  // The signed difference from 0 makes an angle read as 356 count as -4.
  EXPECT_NEAR(pf::delta_angle_deg(0, section->transform().euler().z), -4, 1e-3f);
  // The two checks bracket the return: still fully tilted 9.5 s after leaving, level again by 10.5
  // s, which includes the 0.5 s tween.
  run_until(left_section + 9.5);
  EXPECT_NEAR(pf::delta_angle_deg(0, section->transform().euler().z), -4, 1e-3f);
  run_until(left_section + 10.5);
  EXPECT_NEAR(pf::delta_angle_deg(0, section->transform().euler().z), 0, 1e-3f);
  run_more(2);
  EXPECT_NEAR(lift->transform().position().y, 0, 1e-4f) << "home 10 s after the bike left";
}

}  // namespace
