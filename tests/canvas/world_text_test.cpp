// World text: drawn over the scene at its object's projected position, sized in world units.
#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/ui/world_text.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

constexpr int k_w = 160, k_h = 90;

// Counts the pixels in a column band that are lighter than the sky.
int lit_pixels(const Canvas& c, int x0, int x1) {
  int n = 0;
  for (int y = 0; y < k_h; ++y)
    for (int x = x0; x < x1; ++x)
      if (c.pixel(x, y).r > 240 && c.pixel(x, y).g > 240) ++n;
  return n;
}

class WorldTextTest : public test::TestWorld {
 protected:
  Canvas canvas{k_w, k_h};
  WorldTextTest() {
    engine.system<Input>().set_screen_size(k_w, k_h);
    Ref<SceneObject> cam = SceneObject::create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    Camera& c = cam->add<Camera>();
    c.orthographic = true;
    c.orthographic_size = 4.5f;  // 10 pixels a unit
  }
};

TEST_F(WorldTextTest, StandsWhereItsObjectIsAndScalesWithTheWorld) {
  if (!canvas.has_font()) GTEST_SKIP() << "no font on this machine";
  Ref<SceneObject> o = SceneObject::create("Sign");
  o->transform().set_position({-4, 0, 0});  // pixel x 40
  auto& t = o->add<WorldText>();
  t.text = "HELLO";
  t.line_height = 2;
  frames(1);
  engine.system<FrameDrawer>().draw_frame(canvas);
  const int left = lit_pixels(canvas, 0, 80);
  EXPECT_GT(left, 20);
  EXPECT_EQ(lit_pixels(canvas, 80, k_w), 0);

  o->transform().set_position({4, 0, 0});
  t.line_height = 1;
  frames(1);
  engine.system<FrameDrawer>().draw_frame(canvas);
  EXPECT_EQ(lit_pixels(canvas, 0, 80), 0);
  const int right = lit_pixels(canvas, 80, k_w);
  EXPECT_GT(right, 5);
  EXPECT_LT(right, left);  // half the line height, about a quarter of the ink

  o->set_active(false);
  frames(1);
  engine.system<FrameDrawer>().draw_frame(canvas);
  EXPECT_EQ(lit_pixels(canvas, 0, k_w), 0);
}

}  // namespace
}  // namespace pf
