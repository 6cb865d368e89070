// Colliders joining the nearest body up the hierarchy, and mesh colliders.
#include <gtest/gtest.h>

#include "tests/physics3d/physics3d_test_support.hpp"

namespace pf::test3d {
namespace {

TEST_F(World3DTest, ChildColliderJoinsParentBodyAndFallsBackWhenItGoes) {
  box("floor", {0, 0, 0}, {20, 1, 20}, false);
  SceneObject& cart = *SceneObject::create("cart");
  cart.transform().set_position({0, 3, 0});
  SceneObject& wheel = *SceneObject::create("wheel", &cart.transform());
  wheel.transform().set_local_position({2, 0, 0});
  auto& wheel_col = wheel.add<SphereCollider3D>(0.5f);  // made before the body exists
  auto& body = cart.add<Body3D>();
  body.set_freeze_rotation(true);
  auto& cart_rec = cart.add<Recorder>();

  EXPECT_EQ(wheel_col.body(), &body);              // adopted when the body was made
  EXPECT_NEAR(body.center_of_mass().x, 2, 1e-4f);  // the only shape decides it
  run_steps(60);
  // The body's object carries the wheel down until it rests on the floor.
  EXPECT_NEAR(wheel.transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(wheel.transform().position().x, 2.0f, 1e-3f);
  ASSERT_FALSE(cart_rec.contacts.empty());  // the body's object hears its colliders
  EXPECT_EQ(cart_rec.contacts.front().contact.self, &wheel_col);

  body.set_enabled(false);
  EXPECT_EQ(wheel_col.body(), nullptr);  // now a fixed collider of its own
  cart.transform().set_position({0, 6, 0});
  run_steps(10);
  EXPECT_NEAR(wheel_col.bounds().centre.y, 6, 1e-4f);  // follows the moved parent
}

TEST_F(World3DTest, StaticMeshHoldsBodiesAndTakesRays) {
  SceneObject& ground = *SceneObject::create("ground");
  auto& mesh = ground.add<MeshCollider3D>();
  // A 10 m square at y = 0, facing up.
  mesh.set_mesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  SceneObject& ball = *SceneObject::create("ball");
  ball.transform().set_position({1, 2, 1});
  ball.add<Body3D>();
  ball.add<SphereCollider3D>(0.5f);
  run_steps(100);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);

  const Hit3D hit = raycast_3d(Ray3{{-3, 4, 0}, {0, -1, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &mesh);
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
}

}  // namespace
}  // namespace pf::test3d
