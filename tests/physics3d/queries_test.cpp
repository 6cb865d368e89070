// Ray casts (length, layer mask, triggers, starting inside) and collider bounds.
#include <gtest/gtest.h>

#include "tests/physics3d/physics3d_test_support.hpp"

namespace pf::test3d {
namespace {

TEST_F(World3DTest, RaycastRespectsLengthMaskTriggersAndStartInside) {
  SceneObject& near_box = box("near", {0, 0, 5}, {1, 1, 1}, false, 0);
  SceneObject& far_box = box("far", {0, 0, 10}, {1, 1, 1}, true, 3);
  far_box.get<Body3D>()->set_gravity(false);
  SceneObject& zone = box("zone", {0, 0, 2}, {2, 2, 1}, false, 0);
  zone.get<Collider3D>()->set_trigger(true);
  (void)near_box;
  run_steps(1);

  struct Case {
    const char* what;
    Vec3 origin;
    float max_length;
    uint32_t mask;
    const char* expected;  // nullptr: no hit
    float distance;
  } cases[] = {
      {"hit, trigger in front ignored", {0, 0, 0}, INFINITY, ~0u, "near", 4.5f},
      {"too short", {0, 0, 0}, 4.4f, ~0u, nullptr, 0},
      {"just long enough", {0, 0, 0}, 4.6f, ~0u, "near", 4.5f},
      {"near layer masked out", {0, 0, 0}, INFINITY, 1u << 3, "far", 9.5f},
      {"every layer masked out", {0, 0, 0}, INFINITY, 1u << 5, nullptr, 0},
      {"starting inside is no hit", {0, 0, 5}, INFINITY, ~0u, "far", 4.5f},
      {"pointing away", {0, 0, 11}, INFINITY, ~0u, nullptr, 0},
  };
  for (const Case& c : cases) {
    const Hit3D hit = raycast_3d(Ray3{c.origin, {0, 0, 1}}, c.max_length, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit.collider->object().name(), c.expected) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f) << c.what;
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << c.what;
  }
}

TEST_F(World3DTest, BoundsFollowScaleCentreAndMotion) {
  SceneObject& o = *SceneObject::create("o");
  o.transform().set_position({1, 2, 3});
  o.transform().set_local_scale({2, 1, 1});
  auto& col = o.add<BoxCollider3D>(Vec3{1, 2, 3}, Vec3{0.5f, 0, 0});
  Bounds3 b = col.bounds();
  EXPECT_NEAR(b.centre.x, 2, 1e-4f);  // centre offset scaled too
  EXPECT_NEAR(b.extents.x, 1, 1e-4f);
  EXPECT_NEAR(b.extents.y, 1, 1e-4f);
  EXPECT_NEAR(b.extents.z, 1.5f, 1e-4f);

  o.transform().set_position({1, 7, 3});  // moved by code: the collider follows
  run_steps(1);
  EXPECT_NEAR(col.bounds().centre.y, 7, 1e-4f);
  col.set_enabled(false);
  EXPECT_EQ(col.bounds().extents, Vec3{});
  EXPECT_FALSE(raycast_3d(Ray3{{2, 0, 3}, {0, 1, 0}}));
  col.set_enabled(true);
  EXPECT_TRUE(raycast_3d(Ray3{{2, 0, 3}, {0, 1, 0}}));
}

// A layer that meets no layer has no pairs, so the world does not keep its objects' bounds; rays
// must still find them where they are, moving or falling, and a layer that meets again collides.
TEST_F(World3DTest, ObjectsOnALayerThatMeetsNothingAreStillHitByRays) {
  constexpr int k_alone = 9;
  for (int l = 0; l < Physics3D::k_layer_count; ++l) physics.set_layers_collide(k_alone, l, false);
  SceneObject& rider = box("rider", {0, 0, 5}, {1, 1, 1}, true, k_alone);
  rider.get<Body3D>()->set_kinematic(true);
  SceneObject& faller = box("faller", {20, 0, 5}, {1, 1, 1}, true, k_alone);
  SceneObject& ground = box("ground", {20, -20, 5}, {10, 1, 10}, false, 0);
  auto& heard = faller.add<Recorder>();
  for (int i = 1; i <= 50; ++i) {
    rider.transform().set_position({0, static_cast<float>(i), 5});  // a metre a step
    run_steps(1);
  }
  run_steps(100);
  Hit3D hit = raycast_3d(Ray3{{0, 50, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->object().name(), "rider");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_FALSE(raycast_3d(Ray3{{0, 0, 0}, {0, 0, 1}}, INFINITY, ~0u));  // where it was
  EXPECT_FALSE(raycast_3d(Ray3{{0, 50, 0}, {0, 0, 1}}, INFINITY, ~(1u << k_alone)));
  // The falling body went through the ground; a ray down finds it below.
  const float y = faller.transform().position().y;
  EXPECT_LT(y, -20);
  hit = raycast_3d(Ray3{{20, y + 3, 5}, {0, -1, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->object().name(), "faller");
  EXPECT_TRUE(heard.contacts.empty());

  // Meeting the ground's layer again, a body dropped onto it lands.
  physics.set_layers_collide(k_alone, 0, true);
  faller.transform().set_position({20, -17, 5});
  faller.get<Body3D>()->set_velocity({0, 0, 0});
  run_steps(60);
  EXPECT_NEAR(faller.transform().position().y, -19, 0.1f);
  EXPECT_FALSE(heard.contacts.empty());
  (void)ground;
}

}  // namespace
}  // namespace pf::test3d
