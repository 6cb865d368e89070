// Ray casts (length, layer mask, triggers, starting inside) and collider bounds.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>
#include <string>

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

// The same ray cast again is answered from the last cast while nothing it could meet changed, so
// every change to what it meets must show in the very next answer. Each case has its own ray
// (along +z at x) through a button in front of a panel, cast twice and across steps first.
TEST_F(World3DTest, RepeatedRaySeesEveryChangeToWhatItMeets) {
  constexpr int k_alone = 9;  // meets no layer: rays test its objects apart from the world's
  constexpr int k_hidden = 4;
  for (int l = 0; l < Physics3D::k_layer_count; ++l) physics.set_layers_collide(k_alone, l, false);
  constexpr uint32_t k_mask = ~(1u << k_hidden);
  auto cast = [](float x, float y = 0.25f) {
    const Hit3D hit = raycast_3d(Ray3{{x, y, 0}, {0, 0, 1}}, INFINITY, k_mask);
    return std::string(hit ? hit.collider->object().name() : "none");
  };
  struct Case {
    const char* what;
    void (*change)(SceneObject& button, float x);
    int steps_after;  // physics steps between the change and the next cast
  } cases[] = {
      {"moved by code",
       [](SceneObject& b, float x) {
         b.transform().set_position({x, 5, 5});
       },
       1},
      {"destroyed", [](SceneObject& b, float) { SceneObject::destroy(b); }, 1},
      {"collider disabled", [](SceneObject& b, float) { b.get<Collider3D>()->set_enabled(false); },
       0},
      {"object disabled", [](SceneObject& b, float) { b.set_active(false); }, 0},
      {"moved to a masked layer", [](SceneObject& b, float) { b.set_layer(k_hidden); }, 0},
      {"moved to a masked layer, stepped", [](SceneObject& b, float) { b.set_layer(k_hidden); }, 1},
      {"made a trigger", [](SceneObject& b, float) { b.get<Collider3D>()->set_trigger(true); }, 0},
      {"made smaller",
       [](SceneObject& b, float) {
         b.transform().set_local_scale({0.1f, 0.1f, 1});
         b.get<Collider3D>()->set_centre({});
       },
       0},
  };
  float x = 0;
  for (int layer : {0, k_alone}) {
    for (const Case& c : cases) {
      x += 20;
      const std::string what = std::string(c.what) + " on layer " + std::to_string(layer);
      SceneObject& button = box("button", {x, 0, 5}, {1, 1, 1}, false, layer);
      box("panel", {x, 0, 8}, {3, 3, 1}, false, 0);
      run_steps(1);
      ASSERT_EQ(cast(x), "button") << what;
      ASSERT_EQ(cast(x), "button") << what;
      run_steps(2);
      ASSERT_EQ(cast(x), "button") << what;
      c.change(button, x);
      run_steps(c.steps_after);
      EXPECT_EQ(cast(x), "panel") << what;
      EXPECT_EQ(cast(x), "panel") << what;
    }
  }

  // Bodies moving into a ray that stands still, cast every step: the button until the body's box
  // is across the ray (its edges left out, where a grazing ray may go either way).
  x += 20;
  box("button", {x, 0, 5}, {1, 1, 1}, false);
  SceneObject& pusher = box("pushed", {x + 3, 0, 2}, {1, 1, 1}, true);
  pusher.get<Body3D>()->set_gravity(false);
  SceneObject& driver = box("driven", {x + 3, 0, 3.5f}, {1, 1, 1}, true);
  driver.get<Body3D>()->set_kinematic(true);
  run_steps(1);
  ASSERT_EQ(cast(x), "button");
  ASSERT_EQ(cast(x), "button");
  for (SceneObject* mover : {&driver, &pusher}) {
    if (mover == &pusher) pusher.get<Body3D>()->set_velocity({-5, 0, 0});
    bool met = false;
    for (int i = 0; i < 200 && mover->transform().position().x > x - 1; ++i) {
      if (mover == &driver)
        driver.transform().set_position(driver.transform().position() - Vec3{0.1f, 0, 0});
      run_steps(1);
      const float off = std::abs(mover->transform().position().x - x);
      const std::string got = cast(x);
      if (std::abs(off - 0.5f) < 0.05f) continue;
      const std::string want = off < 0.5f ? mover->name() : "button";
      EXPECT_EQ(got, want) << mover->name() << " at " << mover->transform().position().x;
      EXPECT_EQ(cast(x), want) << mover->name();
      met = met || want == mover->name();
    }
    EXPECT_TRUE(met) << mover->name();
  }

  // Two colliders in one place tie on every ray, and the world tests them in an order its
  // broadphase reshuffles, here as a body far off falls asleep and is woken again: the repeated
  // ray must pick as a fresh one does.
  x += 20;
  box("twin a", {x, 0, 5}, {1, 1, 1}, false);
  run_steps(1);
  box("twin b", {x, 0, 5}, {1, 1, 1}, false);
  box("ground", {x + 100, -1, 0}, {10, 1, 10}, false);
  SceneObject& sleeper = box("sleeper", {x + 100, 0.5f, 0}, {1, 1, 1}, true);
  const float beside = std::nextafter(0.25f, 1.0f);
  std::set<std::string> picked;
  for (int i = 0; i < 600; ++i) {
    if (i % 150 == 149) sleeper.get<Body3D>()->set_velocity({0, 1, 0});
    cast(x);
    cast(x);
    run_steps(1);
    const std::string repeated = cast(x);
    const std::string fresh = cast(x, beside);
    EXPECT_EQ(repeated, fresh) << "step " << i;
    picked.insert(fresh);
  }
  EXPECT_EQ(picked, (std::set<std::string>{"twin a", "twin b"}));  // the order did change

  // A ray one bit away is a new ray: its hit lies on it.
  const float y = 0.25f;
  const float next_y = std::nextafter(y, 1.0f);
  const Hit3D first = raycast_3d(Ray3{{x, y, 0}, {0, 0, 1}});
  const Hit3D again = raycast_3d(Ray3{{x, y, 0}, {0, 0, 1}});
  const Hit3D moved = raycast_3d(Ray3{{x, next_y, 0}, {0, 0, 1}});
  ASSERT_TRUE(first && again && moved);
  EXPECT_EQ(std::bit_cast<uint32_t>(again.point.y), std::bit_cast<uint32_t>(y));
  EXPECT_EQ(std::bit_cast<uint32_t>(moved.point.y), std::bit_cast<uint32_t>(next_y));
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
