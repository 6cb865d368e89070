// Debug lines: kept for the frame they were given in, drawn only in a development view, and cut
// where they pass behind the camera.
#include "platform/render/debug_lines.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

class DebugLinesTest : public test::TestWorld {
 protected:
  static constexpr int k_w = 64, k_h = 36;
  Canvas canvas{k_w, k_h};
  DebugLines& lines = engine.system<DebugLines>();
  const Color k_red{1, 0, 0, 1};

  DebugLinesTest() {
    engine.system<Input>().set_screen_size(k_w, k_h);
    Ref<SceneObject> cam = SceneObject::create("Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    cam->add<Camera>();
  }
  bool red_at_centre() {
    engine.system<FrameDrawer>().draw_frame(canvas);
    const Rgba8 p = canvas.pixel(k_w / 2, k_h / 2);
    return p.r > 200 && p.g < 60 && p.b < 60;
  }
};

TEST_F(DebugLinesTest, KeptForTheFrameAndDrawnOnlyWhenShown) {
  frames(1);
  lines.ray({-3, 0, 0}, {6, 0, 0}, k_red);  // across the middle of the view
  ASSERT_EQ(lines.lines().size(), 1u);
  EXPECT_EQ(lines.lines()[0].to, (Vec3{3, 0, 0}));
  EXPECT_FALSE(red_at_centre());
  lines.set_shown(true);
  EXPECT_TRUE(red_at_centre());
  frames(1);
  EXPECT_TRUE(lines.lines().empty());
  EXPECT_FALSE(red_at_centre());
}

// A line from behind the camera to a point ahead of it is drawn from the near plane on (its
// end behind, projected as it stands, would land on the wrong side); one wholly behind is not
// drawn.
TEST_F(DebugLinesTest, ALineFromBehindTheCameraIsCutAtTheNearPlane) {
  lines.set_shown(true);
  frames(1);
  debug::line({-2, 0, -20}, {2, 0, 20}, k_red);  // through the middle of the view at z 0
  EXPECT_TRUE(red_at_centre());
  frames(1);
  debug::line({-2, 0, -20}, {2, 0, -15}, k_red);
  EXPECT_FALSE(red_at_centre());
}

}  // namespace
}  // namespace pf
