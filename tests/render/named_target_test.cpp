// Named touch targets: a scripted press on an object's name lands where the object shows.
#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/named_targets.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

class NamedTargetTest : public test::TestWorld {
 protected:
  void SetUp() override {
    Ref<SceneObject> cam = SceneObject::create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 1, -10});
    main_camera = &cam->add<Camera>();

    // An on-screen control under its own orthographic camera.
    Ref<SceneObject> hud = SceneObject::create("Hud");
    Ref<SceneObject> hud_cam = SceneObject::create("Hud Camera", &hud->transform());
    hud_cam->transform().set_position({100, 0, -1});
    hud_camera = &hud_cam->add<Camera>();
    hud_camera->orthographic = true;
    Ref<SceneObject> brake = SceneObject::create("BrakeInput", &hud->transform());
    brake->transform().set_position({97, -2, 0});

    Ref<SceneObject> forward = SceneObject::create("ForwardInput");
    forward->transform().set_position({2, 3, 5});

    install_touch_target_resolver();
  }
  Camera* main_camera = nullptr;
  Camera* hud_camera = nullptr;
  Input& in = engine.system<Input>();
};

TEST_F(NamedTargetTest, PressingANamedTargetTouchesItsProjectedPixel) {
  std::string error;
  auto script = InputScript::parse("0 press ForwardInput\n0 press BrakeInput\n", &error);
  ASSERT_TRUE(script) << error;
  in.play(*script);
  frames(1);
  ASSERT_EQ(in.touch_count(), 2);

  const Vec3 fwd = main_camera->world_to_screen({2, 3, 5});
  EXPECT_NEAR(in.touch(0).position.x, fwd.x, 1e-3);
  EXPECT_NEAR(in.touch(0).position.y, fwd.y, 1e-3);
  EXPECT_GT(fwd.x, 640);  // right of and above the camera: up and right on screen
  EXPECT_GT(fwd.y, 360);

  const Vec3 brake = hud_camera->world_to_screen({97, -2, 0});  // the HUD's camera, not main
  EXPECT_NEAR(in.touch(1).position.x, brake.x, 1e-3);
  EXPECT_NEAR(in.touch(1).position.y, brake.y, 1e-3);
  EXPECT_LT(brake.x, 640);
}

TEST_F(NamedTargetTest, MissingObjectOrCameraResolvesToNothing) {
  EXPECT_FALSE(named_target_pixel("NoSuchButton"));
  main_camera->object().set_active(false);
  EXPECT_FALSE(named_target_pixel("ForwardInput"));
  EXPECT_TRUE(named_target_pixel("BrakeInput"));

  // A hold waits for its target: on-screen controls may appear some seconds into a level.
  in.hold("ForwardInput");
  frames(3);
  EXPECT_EQ(in.touch_count(), 0);
  main_camera->object().set_active(true);
  frames(2);
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).position, *named_target_pixel("ForwardInput"));
}

}  // namespace
}  // namespace pf
