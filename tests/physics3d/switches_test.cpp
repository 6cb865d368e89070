// Switching 3D physics pieces on and off while the world runs, the way the crash code does:
// hinges, a mesh collider made at run time, kinematic/dynamic swaps, gravity, centre of mass,
// frozen rotation, sleep, and a 2D body riding on a falling 3D body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "tests/physics3d/physics3d_test_support.hpp"

namespace pf::test3d {
namespace {

constexpr float k_step = 0.02f;

// Applies the same torque (N*m, world axes) to its object's body on every physics step.
struct Twister : Copyable<Twister> {
  Vec3 torque;
  void on_physics_step() override { object().get<Body3D>()->add_torque(torque); }
};

SceneObject& ball(const std::string& name, Vec3 pos, float radius) {
  SceneObject& o = *SceneObject::create(name);
  o.transform().set_position(pos);
  o.add<Body3D>();
  o.add<SphereCollider3D>(radius);
  return o;
}

// A 10 m square slab one metre thick with its top face at y = 0, as a closed triangle mesh.
void set_slab(MeshCollider3D& mesh) {
  std::vector<Vec3> v;
  for (float y : {-1.0f, 0.0f})
    for (Vec3 c : {Vec3{-5, 0, -5}, Vec3{5, 0, -5}, Vec3{5, 0, 5}, Vec3{-5, 0, 5}})
      v.push_back({c.x, y, c.z});
  // Bottom 0-3, top 4-7; outward winding for every face.
  mesh.set_mesh(std::move(v), {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                               1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0});
}

TEST_F(World3DTest, HingeLimitsHoldTheTurnAgainstATorque) {
  struct Case {
    float min, max, torque;
    float expected;  // the limit the torque drives it to
  } cases[] = {
      {-30, 30, 5, 30}, {-30, 30, -5, -30}, {0, 90, 5, 90}, {-60, 10, -5, -60}, {-60, 10, 5, 10}};
  for (const Case& c : cases) {
    SceneObject& arm = box("arm", {0, 0, 0}, {1, 0.2f, 0.2f}, true);
    arm.get<Body3D>()->set_gravity(false);
    auto& hinge = arm.add<HingeJoint3D>();  // pinned to the world at the arm's middle
    hinge.set_axis({0, 0, 1});
    hinge.set_limits(c.min, c.max);
    arm.add<Twister>().torque = {0, 0, c.torque};
    ASSERT_TRUE(hinge.live());
    float lo = 0, hi = 0;
    for (int i = 0; i < 100; ++i) {
      run_steps(1);
      lo = std::min(lo, hinge.angle_deg());
      hi = std::max(hi, hinge.angle_deg());
    }
    const std::string label = std::to_string(c.min) + ".." + std::to_string(c.max) + " torque " +
                              std::to_string(c.torque);
    // The limit acts once it is passed, so an arm arriving at the angular speed cap may overrun
    // by at most one step's turn before it is pushed back.
    const float overrun = rad_to_deg(arm.get<Body3D>()->max_angular_velocity_rad()) * k_step;
    EXPECT_GT(lo, c.min - overrun) << label;
    EXPECT_LT(hi, c.max + overrun) << label;
    EXPECT_NEAR(hinge.angle_deg(), c.expected, 0.5f) << label;  // held there, still pushed
    SceneObject::destroy(arm);
    run_steps(1);
  }
}

TEST_F(World3DTest, HingeGoesWithItsObjectComesBackWithItAndDiesWithItsComponent) {
  // A fixed kinematic post holds a ball on a 1 m arm through the post's hinge.
  SceneObject& post = ball("post", {0, 5, 0}, 0.2f);
  post.get<Body3D>()->set_kinematic(true);
  SceneObject& bob = ball("bob", {1, 5, 0}, 0.2f);
  auto& hinge = post.add<HingeJoint3D>();
  hinge.set_connected_body(bob.get<Body3D>());
  hinge.set_axis({0, 0, 1});
  const Ref<HingeJoint3D> hinge_ref(&hinge);
  auto reach = [&] { return distance(bob.transform().position(), post.transform().position()); };

  run_steps(25);  // about a quarter swing: near the bottom, moving fast
  ASSERT_TRUE(hinge.live());
  EXPECT_NEAR(reach(), 1, 0.03f);
  EXPECT_LT(bob.transform().position().y, 4.2f);

  post.set_active(false);
  EXPECT_FALSE(hinge.live());
  run_steps(30);
  EXPECT_GT(reach(), 2);  // free fall, nothing holds it

  post.set_active(true);
  EXPECT_TRUE(hinge.live());
  const float held = reach();
  run_steps(50);
  EXPECT_NEAR(reach(), held, 0.05f);  // caught at the new length

  SceneObject::destroy(hinge);
  engine.step_frame();
  EXPECT_FALSE(hinge_ref);
  run_steps(30);
  EXPECT_GT(reach(), held + 1);
}

// A hinge between two kinematic bodies rests; once one of them moves by itself it holds again.
TEST_F(World3DTest, HingeBetweenKinematicBodiesHoldsOnceOneFalls) {
  SceneObject& post = ball("post", {0, 5, 0}, 0.2f);
  SceneObject& bob = ball("bob", {1, 5, 0}, 0.2f);
  post.get<Body3D>()->set_kinematic(true);
  bob.get<Body3D>()->set_kinematic(true);
  auto& hinge = post.add<HingeJoint3D>();
  hinge.set_connected_body(bob.get<Body3D>());
  hinge.set_axis({0, 0, 1});
  run_steps(20);
  ASSERT_TRUE(hinge.live());
  bob.get<Body3D>()->set_kinematic(false);
  run_steps(40);
  EXPECT_NEAR(distance(bob.transform().position(), post.transform().position()), 1, 0.03f);
  EXPECT_LT(bob.transform().position().y, 4.5f);  // swung down on its arm
}

TEST_F(World3DTest, MeshColliderMadeAtRunTimeHoldsUntilDisabled) {
  SceneObject& ground = *SceneObject::create("ground");
  run_steps(1);
  auto& mesh = ground.add<MeshCollider3D>();
  set_slab(mesh);
  SceneObject& first = box("first", {0, 2, 0}, {1, 1, 1}, true);
  run_steps(200);
  EXPECT_NEAR(first.transform().position().y, 0.5f, 0.03f);
  EXPECT_TRUE(first.get<Body3D>()->sleeping());  // resting long enough to sleep

  mesh.set_enabled(false);
  run_steps(30);
  EXPECT_LT(first.transform().position().y, -1);  // a sleeper falls through too

  mesh.set_enabled(true);
  SceneObject& second = box("second", {2, 2, 0}, {1, 1, 1}, true);
  run_steps(100);
  EXPECT_NEAR(second.transform().position().y, 0.5f, 0.03f);
}

TEST_F(World3DTest, KinematicBodyMadeDynamicMovesOffWithTheVelocitySetWhileKinematic) {
  // Either order of the two calls within one frame gives the same launch.
  for (bool velocity_first : {true, false}) {
    SceneObject& part = box("part", {0, 5, 0}, {1, 1, 1}, true);
    Body3D& body = *part.get<Body3D>();
    body.set_kinematic(true);
    for (int i = 0; i < 10; ++i) {  // carried by code first, as a bike part is
      part.transform().translate({0.1f, 0, 0}, Space::World);
      run_steps(1);
    }
    const Vec3 start = part.transform().position();
    const Vec3 launch{-4, 3, 2};
    if (velocity_first) body.set_velocity(launch);
    body.set_kinematic(false);
    if (!velocity_first) body.set_velocity(launch);
    run_steps(10);
    const float t = 10 * k_step;
    const std::string label = velocity_first ? "velocity first" : "kinematic off first";
    EXPECT_NEAR(body.velocity().x, launch.x, 1e-3f) << label;
    EXPECT_NEAR(body.velocity().z, launch.z, 1e-3f) << label;
    EXPECT_NEAR(body.velocity().y, launch.y - 9.81f * t, 0.01f) << label;
    EXPECT_NEAR(part.transform().position().x, start.x + launch.x * t, 0.01f) << label;
    EXPECT_NEAR(part.transform().position().z, start.z + launch.z * t, 0.01f) << label;
    SceneObject::destroy(part);
    run_steps(1);
  }
}

TEST_F(World3DTest, DynamicBodyMadeKinematicStopsAndFollowsItsTransform) {
  SceneObject& part = box("part", {0, 5, 0}, {1, 1, 1}, true);
  Body3D& body = *part.get<Body3D>();
  run_steps(10);  // falling
  body.set_kinematic(true);
  const Vec3 held = part.transform().position();
  run_steps(20);
  EXPECT_EQ(part.transform().position(), held);  // physics no longer moves it
  EXPECT_NEAR(body.position().y, held.y, 1e-4f);

  part.transform().set_position({5, 2, 0});
  run_steps(1);
  EXPECT_NEAR(body.position().x, 5, 1e-4f);
  EXPECT_NEAR(body.position().y, 2, 1e-4f);
  const Hit3D hit = raycast_3d(Ray3{{5, 10, 0}, {0, -1, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, part.get<BoxCollider3D>());
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
}

TEST_F(World3DTest, GravitySwitchedOffAndOn) {
  SceneObject& o = ball("ball", {0, 5, 0}, 0.5f);
  Body3D& body = *o.get<Body3D>();
  body.set_gravity(false);
  run_steps(150);  // long enough to fall asleep
  EXPECT_NEAR(o.transform().position().y, 5, 1e-4f);

  body.set_gravity(true);
  run_steps(20);
  EXPECT_LT(o.transform().position().y, 4.3f);  // ~0.78 m in 0.4 s
  const Vec3 v = body.velocity();

  body.set_gravity(false);
  run_steps(10);
  EXPECT_NEAR(body.velocity().y, v.y, 1e-4f);  // coasting, no longer speeding up
}

TEST_F(World3DTest, WorldGravityChangeReachesSleepingBodies) {
  box("floor", {0, 0, 0}, {10, 1, 10}, false);
  SceneObject& crate = box("crate", {0, 1.5f, 0}, {1, 1, 1}, true);
  run_steps(200);
  ASSERT_TRUE(crate.get<Body3D>()->sleeping());
  physics.set_gravity({0, 9.81f, 0});
  run_steps(20);
  EXPECT_GT(crate.transform().position().y, 1.5f);  // falls upwards off the floor
}

TEST_F(World3DTest, PlankOnARidgeTipsTowardsItsCentreOfMass) {
  struct Case {
    float com_x;
    int tip;  // -1: the -x end goes down, +1: the +x end, 0: stays balanced
  } cases[] = {{0.5f, 1}, {-0.5f, -1}, {0, 0}};
  for (const Case& c : cases) {
    SceneObject& ridge = box("ridge", {0, 0, 0}, {0.1f, 1, 2}, false);
    SceneObject& plank = box("plank", {0, 0.6f, 0}, {2, 0.2f, 1}, true);
    Body3D& body = *plank.get<Body3D>();
    body.set_center_of_mass({c.com_x, 0, 0});
    EXPECT_EQ(plank.transform().position(), (Vec3{0, 0.6f, 0}));  // the object does not jump
    run_steps(60);
    const float drop = plank.transform().to_world({-1, 0, 0}).y -
                       plank.transform().to_world({1, 0, 0}).y;  // > 0: +x end lower
    if (c.tip == 0) {
      EXPECT_NEAR(drop, 0, 0.02f) << c.com_x;
    } else {
      EXPECT_GT(drop * static_cast<float>(c.tip), 0.5f) << c.com_x;
    }
    SceneObject::destroy(ridge);
    SceneObject::destroy(plank);
    run_steps(1);
  }
}

TEST_F(World3DTest, FrozenRotationSurvivesAnOffCentreHit) {
  for (bool frozen : {false, true}) {
    SceneObject& plank = box("plank", {0, 0, 0}, {4, 0.4f, 1}, true);
    Body3D& body = *plank.get<Body3D>();
    body.set_gravity(false);
    body.set_freeze_rotation(frozen);
    SceneObject& shot = ball("shot", {1.5f, 2, 0}, 0.25f);
    shot.get<Body3D>()->set_gravity(false);
    shot.get<Body3D>()->set_velocity({0, -10, 0});
    run_steps(30);
    const float turned = angle_deg(plank.transform().rotation(), Quat{});
    EXPECT_LT(body.velocity().y, -0.5f) << frozen;  // the hit landed
    if (frozen) {
      EXPECT_LT(turned, 0.01f);
      EXPECT_LT(length(body.angular_velocity_rad()), 1e-4f);
    } else {
      EXPECT_GT(turned, 5);  // the same hit spins a free plank
    }
    SceneObject::destroy(plank);
    SceneObject::destroy(shot);
    run_steps(1);
  }
}

TEST_F(World3DTest, RestingBodySleepsAndWakesOnRequest) {
  box("floor", {0, 0, 0}, {10, 1, 10}, false);
  SceneObject& crate = box("crate", {0, 1.5f, 0}, {1, 1, 1}, true);
  Body3D& body = *crate.get<Body3D>();
  run_steps(20);
  EXPECT_FALSE(body.sleeping());  // just landed
  run_steps(200);
  ASSERT_TRUE(body.sleeping());
  body.wake_up();
  EXPECT_FALSE(body.sleeping());
  run_steps(1);
  EXPECT_FALSE(body.sleeping());
  EXPECT_NEAR(crate.transform().position().y, 1, 0.02f);
}

// The layer is read again only in a step after some object changed its layer; this one's
// change must still reach the world.
TEST_F(World3DTest, BodyMovedToALayerThatMissesTheFloorFallsThrough) {
  constexpr int k_ghost = 5;
  physics.set_layers_collide(k_ghost, 0, false);
  box("floor", {0, 0, 0}, {10, 1, 10}, false);
  SceneObject& crate = box("crate", {0, 1.5f, 0}, {1, 1, 1}, true);
  run_steps(50);
  EXPECT_NEAR(crate.transform().position().y, 1, 0.02f);  // resting on the floor
  crate.set_layer(k_ghost);
  run_steps(50);
  EXPECT_LT(crate.transform().position().y, -1);
}

TEST_F(World3DTest, KinematicBody2DOnAChildFollowsAFalling3DBody) {
  SceneObject& cart = box("cart", {0, 10, 0}, {1, 1, 1}, true);
  cart.get<Body3D>()->set_freeze_rotation(true);
  SceneObject& plate = *SceneObject::create("plate", &cart.transform());
  plate.transform().set_local_position({3, 0, 0});
  plate.add<Body2D>().set_kinematic(true);
  auto& plate_col = plate.add<BoxCollider2D>(Vec2{1, 1});
  run_steps(40);

  const Vec3 p = plate.transform().position();
  EXPECT_NEAR(p.x, 3, 1e-4f);
  EXPECT_NEAR(p.y, cart.transform().position().y, 1e-4f);
  ASSERT_LT(p.y, 8);  // it did fall

  const auto here = overlap_point_2d({p.x, p.y});
  EXPECT_EQ(here.size(), 1u);
  EXPECT_TRUE(std::find(here.begin(), here.end(), &plate_col) != here.end());
  EXPECT_TRUE(overlap_point_2d({3, 10}).empty());  // left its starting place
  // The 2D world reads transforms before the 3D step, so it may trail by one step of travel.
  const float trail = std::fabs(cart.get<Body3D>()->velocity().y) * k_step + 1e-3f;
  const Hit2D hit = raycast_2d({3, p.y + 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &plate_col);
  EXPECT_NEAR(hit.point.y, p.y + 0.5f, trail);
}

}  // namespace
}  // namespace pf::test3d
