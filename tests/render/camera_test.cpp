// Camera: projection to pixels and back, picking rays, and which camera is the main one.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

// Distance from a point to the line of a ray.
float miss_distance(const Ray3& ray, Vec3 p) {
  const Vec3 d = p - ray.origin;
  return length(d - ray.direction * dot(d, ray.direction));
}

class CameraTest : public test::TestWorld {
 protected:
  Camera& make_camera(Vec3 position, Quat rotation, bool orthographic) {
    Ref<SceneObject> o = SceneObject::create("Camera");
    o->transform().set_position(position);
    o->transform().set_rotation(rotation);
    Camera& c = o->add<Camera>();
    c.orthographic = orthographic;
    return c;
  }
};

TEST_F(CameraTest, OrthographicProjectsToKnownPixelsAndRaysRunAlongForward) {
  Camera& cam = make_camera({3, 2, -10}, Quat::identity(), true);  // 1280x720, size 5
  const Vec3 point{5, 4, 0};
  const Vec3 px = cam.world_to_screen(point);
  // 2 units right of centre out of a half width of 5 * 16 / 9; 2 up out of a half height of 5.
  EXPECT_NEAR(px.x, 640 + 2 / (5 * 16.0f / 9) * 640, 1e-3);
  EXPECT_NEAR(px.y, 360 + 2 / 5.0f * 360, 1e-3);
  EXPECT_NEAR(px.z, 10, 1e-4);

  const Ray3 ray = cam.screen_ray({px.x, px.y});
  EXPECT_NEAR(miss_distance(ray, point), 0, 1e-4);
  EXPECT_NEAR(dot(ray.direction, k_forward), 1, 1e-6);
  EXPECT_NEAR(distance(cam.screen_to_world(px), point), 0, 1e-4);
}

TEST_F(CameraTest, PerspectiveRoundTripsThroughATurnedCamera) {
  Camera& cam = make_camera({1, 2, -5}, from_euler_deg({10, 25, 0}), false);
  const Transform& t = cam.transform();
  // Straight ahead lands in the middle; up and right of the view lands up and right.
  const Vec3 ahead = cam.world_to_screen(t.position() + t.forward() * 7);
  EXPECT_NEAR(ahead.x, 640, 1e-2);
  EXPECT_NEAR(ahead.y, 360, 1e-2);
  EXPECT_NEAR(ahead.z, 7, 1e-4);
  const Vec3 corner = cam.world_to_screen(t.position() + t.forward() * 5 + t.right() + t.up());
  const float f = 1 / std::tan(deg_to_rad(30));
  EXPECT_NEAR(corner.x, 640 + f / (16.0f / 9) / 5 * 640, 1e-2);
  EXPECT_NEAR(corner.y, 360 + f / 5 * 360, 1e-2);

  for (Vec3 point : {Vec3{2, 3, 4}, Vec3{-3, 1, 10}, Vec3{8, -2, 30}}) {
    const Vec3 px = cam.world_to_screen(point);
    ASSERT_GT(px.z, 0) << to_string(point);
    const Ray3 ray = cam.screen_ray({px.x, px.y});
    EXPECT_NEAR(miss_distance(ray, point), 0, 1e-3) << to_string(point);
    EXPECT_GT(dot(point - ray.origin, ray.direction), 0) << to_string(point);
    EXPECT_NEAR(dot(ray.origin - t.position(), t.forward()), cam.near_clip, 1e-4);  // near plane
    EXPECT_NEAR(distance(cam.screen_to_world(px), point), 0, 1e-3) << to_string(point);
  }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessOverridden) {
  Camera& cam = make_camera({}, Quat::identity(), true);
  engine.system<Input>().set_screen_size(800, 400);
  EXPECT_FLOAT_EQ(cam.aspect(), 2);
  // The right edge of the screen is orthographic_size * aspect to the right.
  EXPECT_NEAR(cam.screen_to_world({800, 200, 1}).x, 10, 1e-4);
  cam.set_aspect(1);
  EXPECT_FLOAT_EQ(cam.aspect(), 1);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledTaggedCamera) {
  auto make = [&](const char* name, bool tagged) -> Camera& {
    Camera& c = make_camera({}, Quat::identity(), false);
    c.object().set_name(name);
    if (tagged) c.object().set_tag("MainCamera");
    return c;
  };
  make("Untagged", false).depth = -5;
  Camera& disabled = make("Disabled", true);
  disabled.set_enabled(false);
  Camera& inactive = make("Inactive", true);
  inactive.object().set_active(false);
  Camera& main = make("Main", true);
  Camera& later = make("Later", true);
  later.depth = -1;

  EXPECT_EQ(Camera::main(), &main);
  const auto all = Camera::all_active();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->object().name(), "Untagged");  // lowest depth first
  EXPECT_EQ(all[1], &later);
  EXPECT_EQ(all[2], &main);

  main.object().set_active(false);
  later.object().set_active(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// The main camera is chosen by the objects' creation order, whatever order cameras were
// switched on, copied or destroyed in; on one object the first enabled camera wins.
TEST_F(CameraTest, MainFollowsCreationOrderWhateverTheSwitchingOrder) {
  auto make = [&](const char* name) -> Camera& {
    Camera& c = make_camera({}, Quat::identity(), false);
    c.object().set_name(name);
    c.object().set_tag("MainCamera");
    return c;
  };
  Camera& first = make("First");
  Camera& second = make("Second");
  Camera& second_other = second.object().add<Camera>();

  first.set_enabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.set_enabled(false);
  EXPECT_EQ(Camera::main(), &second_other);
  second.set_enabled(true);
  first.set_enabled(true);  // switched on last, made first
  EXPECT_EQ(Camera::main(), &first);

  Ref<SceneObject> copy = SceneObject::copy(first.object());
  first.object().set_tag("Untagged");
  EXPECT_EQ(Camera::main(), &second);
  SceneObject::destroy(second.object());
  frames(1);
  EXPECT_EQ(Camera::main(), copy->get<Camera>());
  SceneObject::destroy(*copy);
  frames(1);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace pf
