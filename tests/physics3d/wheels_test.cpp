// Ray-cast suspension wheels: load at rest, drive and brake, ground hits and spin.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "platform/physics3d/wheel3d.hpp"
#include "tests/physics3d/physics3d_test_support.hpp"

namespace pf::test3d {
namespace {

constexpr float k_mass = 100;  // kg
constexpr float k_radius = 0.3f;
constexpr float k_travel = 0.3f;
constexpr float k_spring = 20000;

class WheelTest : public World3DTest {
 protected:
  SceneObject* cart = nullptr;
  std::array<Wheel3D*, 4> wheels{};  // front left, front right, rear left, rear right

  // A 100 kg box on four wheels, heading +z, its centre `height` above the floor's top (y 0).
  // The floor is short: Bullet's ray test misses now and then on a box hundreds of metres long.
  void build_cart(float height) {
    box("floor", {0, -0.5f, 10}, {10, 1, 30}, false);
    cart = &box("cart", {0, height, 0}, {1, 0.2f, 2}, true);
    cart->get<Body3D>()->set_mass(k_mass);
    const Vec3 at[] = {{-0.4f, 0, 0.8f}, {0.4f, 0, 0.8f}, {-0.4f, 0, -0.8f}, {0.4f, 0, -0.8f}};
    for (size_t i = 0; i < 4; ++i) {
      SceneObject& o = *SceneObject::create("wheel");
      o.transform().set_parent(&cart->transform(), false);
      o.transform().set_local_position(at[i]);
      Wheel3D& w = o.add<Wheel3D>();
      w.set_radius(k_radius);
      w.set_suspension_distance(k_travel);
      w.set_spring(k_spring);
      w.set_damper(2000);
      wheels[i] = &w;
    }
  }
  float speed() const { return cart->get<Body3D>()->velocity().z; }
};

TEST_F(WheelTest, RestingCartCarriesItsWeightOnTheSprings) {
  build_cart(0.7f);
  run_steps(150);
  const float share = k_mass * 9.81f / 4;
  const float compression = share / k_spring;
  for (Wheel3D* w : wheels) {
    WheelHit3D hit;
    ASSERT_TRUE(w->ground_hit(hit));
    EXPECT_NEAR(hit.force, share, share * 0.01f);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    const Vec3 below = w->object().transform().position();
    EXPECT_NEAR(hit.point.x, below.x, 3e-3f);
    EXPECT_NEAR(hit.point.z, below.z, 3e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    Vec3 centre;
    Quat turn;
    w->world_pose(centre, turn);
    EXPECT_NEAR(centre.y, k_radius, 1e-3f);  // the visual sits on the ground
  }
  EXPECT_NEAR(cart->transform().position().y, k_travel + k_radius - compression, 2e-3f);
  EXPECT_NEAR(speed(), 0, 1e-3f);
}

TEST_F(WheelTest, MotorAcceleratesBrakeStopsAndRpmFollowsTheRoll) {
  build_cart(0.6f);
  run_steps(50);
  wheels[2]->set_motor_torque(50);
  wheels[3]->set_motor_torque(50);
  run_steps(50);
  // 2 x 50 N*m on 0.3 m wheels push 333 N, within the rear wheels' grip: 3.3 m/s after 1 s.
  EXPECT_NEAR(speed(), 2 * 50 / k_radius / k_mass, 0.1f);
  // The rpm is that of the step before the last.
  const float rolling_rpm = speed() / k_radius * 60 / (2 * std::numbers::pi_v<float>);
  EXPECT_NEAR(wheels[0]->rpm(), rolling_rpm, rolling_rpm * 0.03f);
  // Twice the torque is more than 245 N of grip per rear wheel can pass on.
  wheels[2]->set_motor_torque(200);
  wheels[3]->set_motor_torque(200);
  const float before = speed();
  run_steps(50);
  EXPECT_NEAR(speed() - before, 2 * k_mass * 9.81f / 4 / k_mass, 0.15f);

  for (Wheel3D* w : wheels) {
    w->set_motor_torque(0);
    w->set_brake_torque(400);
  }
  run_steps(100);
  EXPECT_NEAR(speed(), 0, 0.02f);
  const float stopped_at = cart->transform().position().z;
  run_steps(100);
  EXPECT_NEAR(cart->transform().position().z, stopped_at, 2e-3f);  // held, not creeping
  EXPECT_NEAR(wheels[0]->rpm(), 0, 1);
}

TEST_F(WheelTest, WheelInTheAirSpinsOnItsMotorAndHangsAtFullTravel) {
  build_cart(5);
  cart->get<Body3D>()->set_gravity(false);
  Wheel3D& w = *wheels[2];
  w.set_spin_damping(0);
  w.set_mass(10);
  w.set_motor_torque(9);  // inertia 10 * 0.3^2 / 2 = 0.45: 20 rad/s^2
  run_steps(25);          // 0.5 s
  EXPECT_FALSE(w.grounded());
  WheelHit3D hit;
  EXPECT_FALSE(w.ground_hit(hit));
  EXPECT_NEAR(w.spin_rad(), 10, 1e-3f);
  EXPECT_NEAR(w.rpm(), 10 * 60 / (2 * std::numbers::pi_v<float>), 0.01f);
  Vec3 centre;
  Quat turn;
  w.world_pose(centre, turn);
  EXPECT_NEAR(centre.y, 5 - k_travel, 1e-4f);
  w.set_motor_torque(0);
  w.set_brake_torque(1000);
  run_steps(1);
  EXPECT_EQ(w.rpm(), 0);
}

}  // namespace
}  // namespace pf::test3d
