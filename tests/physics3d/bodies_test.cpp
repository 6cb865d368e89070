// Body dynamics the layer adds on top of Bullet: drag, the angular speed cap, kinematic pushing,
// explosions, hinges and step-for-step determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/physics3d/hinge_joint3d.hpp"
#include "tests/physics3d/physics3d_test_support.hpp"

namespace pf::test3d {
namespace {

Body3D& floating_body(Vec3 pos) {
  SceneObject& o = *SceneObject::create("floater");
  o.transform().set_position(pos);
  auto& b = o.add<Body3D>();
  o.add<SphereCollider3D>(0.5f);
  b.set_gravity(false);
  return b;
}

TEST_F(World3DTest, DragAboveOneDividesVelocityEachStep) {
  Body3D& b = floating_body({0, 0, 0});
  b.set_drag(5);
  b.set_velocity({10, 0, 0});
  run_steps(1);
  EXPECT_NEAR(b.velocity().x, 10 / 1.1f, 1e-4f);
  run_steps(9);
  EXPECT_NEAR(b.velocity().x, 10 / std::pow(1.1f, 10.0f), 1e-4f);
  EXPECT_FLOAT_EQ(b.velocity().y, 0);
}

TEST_F(World3DTest, AngularSpeedIsCappedAfterEachStep) {
  struct Case {
    float max, start, expected;
  } cases[] = {{7, 50, 7}, {20, 50, 20}, {7, 3, 3}};
  for (const Case& c : cases) {
    Body3D& b = floating_body({0, 0, 0});
    b.set_angular_drag(0);
    b.set_max_angular_velocity_rad(c.max);
    b.set_angular_velocity_rad({0, c.start, 0});
    run_steps(1);
    EXPECT_NEAR(length(b.angular_velocity_rad()), c.expected, 1e-3f) << "max " << c.max;
  }
}

TEST_F(World3DTest, KinematicBodyFollowsItsTransformAndPushes) {
  box("floor", {0, 0, 0}, {20, 1, 20}, false);
  SceneObject& crate = box("crate", {0, 1, 0}, {1, 1, 1}, true);
  SceneObject& pusher = box("pusher", {-2, 1, 0}, {1, 1, 1}, true);
  pusher.get<Body3D>()->set_kinematic(true);
  run_steps(10);
  for (int i = 0; i < 60; ++i) {
    pusher.transform().translate({0.05f, 0, 0}, Space::World);
    run_steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);  // never pushed back
  EXPECT_NEAR(pusher.get<Body3D>()->position().x, pusher.transform().position().x, 1e-4f);
  EXPECT_GT(crate.transform().position().x, 1.5f);  // shoved ahead of the pusher
}

// A kinematic body's velocity is made from its last two poses each step, also after it stood
// still for a while (when the layer keeps the standing velocity rather than make it again) and
// after code set one by hand.
TEST_F(World3DTest, KinematicVelocityFollowsTheMovesAfterStandingStill) {
  SceneObject& post = box("post", {0, 1, 0}, {1, 1, 1}, true);
  Body3D& b = *post.get<Body3D>();
  b.set_kinematic(true);
  auto step_moving = [&](float dx) {
    post.transform().translate({dx, 0, 0}, Space::World);
    run_steps(1);
  };
  run_steps(10);
  EXPECT_NEAR(b.velocity().x, 0, 1e-4f) << "standing";
  step_moving(0.05f);
  EXPECT_NEAR(b.velocity().x, 0.05f / 0.02f, 1e-3f) << "moving";
  run_steps(3);
  EXPECT_NEAR(b.velocity().x, 0, 1e-4f) << "standing again";
  b.set_velocity({5, 0, 0});
  run_steps(1);
  EXPECT_NEAR(b.velocity().x, 0, 1e-4f) << "a velocity set by hand lasts until the next step";
  step_moving(-0.1f);
  EXPECT_NEAR(b.velocity().x, -0.1f / 0.02f, 1e-3f) << "moving back";
}

TEST_F(World3DTest, ExplosionFallsOffLinearlyWithDistance) {
  // Impulse mode, so the velocity right after is impulse / mass.
  struct Case {
    Vec3 pos;
    float upwards;
    Vec3 expected_velocity;
  } cases[] = {
      {{1, 0, 0}, 0, {7.5f, 0, 0}},                                   // 10 * (1 - 1/4)
      {{0, 0, -2}, 0, {0, 0, -5}},                                    // 10 * (1 - 2/4)
      {{5, 0, 0}, 0, {0, 0, 0}},                                      // outside the radius
      {{2, 0, 0}, 2, {5 / std::sqrt(2.0f), 5 / std::sqrt(2.0f), 0}},  // lifted by the modifier
  };
  for (const Case& c : cases) {
    Body3D& b = floating_body(c.pos);
    b.set_mass(2);
    b.add_explosion_force(20, {0, 0, 0}, 4, c.upwards, ForceMode3D::Impulse);
    const Vec3 v = b.velocity();
    EXPECT_NEAR(v.x, c.expected_velocity.x, 1e-4f) << to_string(c.pos);
    EXPECT_NEAR(v.y, c.expected_velocity.y, 1e-4f) << to_string(c.pos);
    EXPECT_NEAR(v.z, c.expected_velocity.z, 1e-4f) << to_string(c.pos);
    SceneObject::destroy(b.object());
    run_steps(1);
  }
}

TEST_F(World3DTest, HingePinnedToTheWorldSwingsAroundItsAnchor) {
  SceneObject& bob = *SceneObject::create("bob");
  bob.transform().set_position({1, 0, 0});
  bob.add<Body3D>();
  bob.add<SphereCollider3D>(0.2f);
  auto& hinge = bob.add<HingeJoint3D>();
  hinge.set_anchor({-1, 0, 0});  // the world origin
  hinge.set_axis({0, 0, 1});
  hinge.set_limits(-45, 45);
  ASSERT_TRUE(hinge.live());
  run_steps(100);
  const Vec3 p = bob.transform().position();
  EXPECT_NEAR(length(p), 1.0f, 0.02f);     // stays on its circle
  EXPECT_NEAR(p.z, 0.0f, 1e-3f);           // in the hinge plane
  EXPECT_LT(p.y, -0.6f);                   // swung down to the limit...
  EXPECT_GT(p.y, -0.8f);                   // ...but not below it (sin 45 = 0.71)
  EXPECT_NEAR(hinge.angle_deg(), -45, 3);  // +z turns +x towards +y, so down is negative
  hinge.set_enabled(false);
  EXPECT_FALSE(hinge.live());
  run_steps(20);
  EXPECT_LT(bob.transform().position().y, -1.0f);  // free fall once released
}

// Where the lower bob of a two-link pendulum is after a second of swinging, its hinges taking
// `passes` passes of the solver (0: the world's count).
Vec3 swing_chain(int passes) {
  Engine engine;
  Vec3 end;
  Body3D* upper = nullptr;
  for (int i = 0; i < 2; ++i) {
    SceneObject& bob = *SceneObject::create("bob");
    bob.transform().set_position({1.0f + static_cast<float>(i), 0, 0});
    Body3D& body = bob.add<Body3D>();
    body.set_mass(i == 0 ? 5.0f : 0.5f);
    bob.add<SphereCollider3D>(0.2f);
    auto& hinge = bob.add<HingeJoint3D>();
    hinge.set_anchor({-1, 0, 0});
    hinge.set_connected_body(upper);
    hinge.set_solver_iterations(passes);
    upper = &body;
  }
  const uint64_t target = engine.physics_steps() + 50;
  while (engine.physics_steps() < target) engine.step_frame();
  for (const Ref<SceneObject>& o : SceneObject::all_active()) end = o->transform().position();
  return end;
}

TEST(HingePasses, AHingeTakesTheSolverPassesItIsGiven) {
  const Vec3 world = swing_chain(0);
  EXPECT_EQ(swing_chain(Physics3D::default_solver_iterations()), world);
  const Vec3 one = swing_chain(1);
  EXPECT_NE(one, world);
  EXPECT_NEAR(length(one - world), 0, 0.2f);  // looser, still a chain
}

// Positions of a small pile after 200 physics steps, in a fresh engine.
std::vector<Vec3> run_pile(int solver_iterations = Physics3D::default_solver_iterations()) {
  Engine engine;
  Physics3DSettings settings = engine.system<Physics3D>().settings();
  settings.solver_iterations = solver_iterations;
  engine.system<Physics3D>().set_settings(settings);
  SceneObject& floor = *SceneObject::create("floor");
  floor.add<BoxCollider3D>(Vec3{10, 1, 10});
  std::vector<Body3D*> bodies;
  for (int i = 0; i < 6; ++i) {
    SceneObject& o = *SceneObject::create("crate");
    o.transform().set_position({0.13f * static_cast<float>(i % 3), 1.2f + 1.05f * i, 0.07f * i});
    o.transform().set_euler({0, 17.0f * i, 5.0f * i});
    bodies.push_back(&o.add<Body3D>());
    if (i % 2) {
      o.add<BoxCollider3D>(Vec3{1, 1, 1});
    } else {
      o.add<SphereCollider3D>(0.5f);
    }
  }
  while (engine.physics_steps() < 200) engine.step_frame();
  std::vector<Vec3> out;
  for (Body3D* b : bodies) out.push_back(b->transform().position());
  return out;
}

TEST(Physics3DDeterminism, SamePileTwiceIsBitIdentical) {
  const std::vector<Vec3> a = run_pile();
  const std::vector<Vec3> b = run_pile();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i)
    EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(Vec3)), 0) << i << ": " << to_string(a[i]);
  EXPECT_GT(a.back().y, 0.4f);  // the pile did not fall through the floor
}

// The iteration count is what the solver runs: the same pile settles elsewhere with another.
TEST(Physics3DSettings, SolverIterationsChangeHowThePileSettles) {
  const std::vector<Vec3> few = run_pile(1);
  const std::vector<Vec3> many = run_pile(20);
  bool differ = false;
  for (size_t i = 0; i < few.size(); ++i)
    differ |= std::memcmp(&few[i], &many[i], sizeof(Vec3)) != 0;
  EXPECT_TRUE(differ);
  EXPECT_EQ(run_pile(), run_pile(Physics3D::default_solver_iterations()));
}

}  // namespace
}  // namespace pf::test3d
