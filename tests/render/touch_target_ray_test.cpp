// A control overlay as the ride uses it: a touch on a named target, cast back through the
// overlay's camera, hits that target's 3D collider and nothing else.
#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/named_targets.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

using TouchTargets = test::TestWorld;

TEST_F(TouchTargets, APressedTargetIsHitByTheRayThroughItsTouch) {
  // Overlay far from the level, with its own orthographic camera and two touch targets.
  Ref<SceneObject> overlay = SceneObject::create("Overlay");
  overlay->transform().set_position({500, 0, 0});
  Ref<SceneObject> cam_obj = SceneObject::create("OverlayCamera", &overlay->transform());
  cam_obj->transform().set_local_position({0, 0, -10});
  Camera& cam = cam_obj->add<Camera>();
  cam.orthographic = true;
  cam.orthographic_size = 5;
  for (auto [name, x] : {std::pair{"ForwardInput", 6.0f}, std::pair{"BackwardInput", -6.0f}}) {
    Ref<SceneObject> t = SceneObject::create(name, &overlay->transform());
    t->transform().set_local_position({x, -3, 0});
    t->add<BoxCollider3D>().set_size({2, 2, 1});
  }
  install_touch_target_resolver();
  Input& in = engine.system<Input>();
  in.hold("ForwardInput");
  frames(2);

  ASSERT_EQ(input::touch_count(), 1);
  const Hit3D hit = raycast_3d(cam.screen_ray(input::touch(0).position));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->object().name(), "ForwardInput");
}

}  // namespace
}  // namespace pf
