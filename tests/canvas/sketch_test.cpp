// Looks drawn by code: convex outlines filled row by row, a sketch's plane through a camera, and
// a sketch renderer standing in for its object's colliders.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sketch.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

constexpr Rgba8 k_black{0, 0, 0, 255};
constexpr Rgba8 k_red{255, 0, 0, 255};
constexpr Rgba8 k_green{0, 255, 0, 255};

int count(const Canvas& c, Rgba8 colour) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) == colour ? 1 : 0;
  return n;
}

TEST(ConvexFillTest, PixelCentresInsideAreFilledAndNeighboursNeitherOverlapNorGap) {
  Canvas c(16, 16);
  c.clear({0, 0, 0, 1});
  // Two triangles sharing a slanted edge make the square (2, 2)-(10, 10): every one of its
  // 64 pixels is filled by exactly one of them, and nothing outside it.
  const std::vector<Vec2> pts = {{2, 2}, {10, 2}, {10, 10}, {2, 2}, {10, 10}, {2, 10}};
  const std::vector<uint32_t> counts = {3, 3};
  const std::vector<Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  c.fill_convex_many(pts, counts, colours);
  EXPECT_EQ(count(c, k_red) + count(c, k_green), 64);
  EXPECT_EQ(c.pixel(9, 2), k_red);  // below the diagonal
  EXPECT_EQ(c.pixel(2, 9), k_green);
  EXPECT_EQ(c.pixel(1, 5), k_black);
  EXPECT_EQ(c.pixel(10, 5), k_black);
  // The other winding fills the same; a half-covering colour blends; the clip is kept.
  c.clear({0, 0, 0, 1});
  c.set_clip({0, 0, 6, 16});
  const std::vector<Vec2> back = {{2, 10}, {10, 10}, {10, 2}, {2, 2}};
  const std::vector<Color> half = {{1, 1, 1, 0.5f}};
  c.fill_convex_many(back, std::vector<uint32_t>{4}, half);
  c.clear_clip();
  EXPECT_NEAR(c.pixel(3, 3).r, 128, 1);
  EXPECT_EQ(c.pixel(7, 3), k_black);
}

TEST(ConvexFillTest, OutlinesThatAreNowhereOrTooShortDrawNothing) {
  Canvas c(8, 8);
  c.clear({0, 0, 0, 1});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vec2> pts = {{nan, 1},  {5, 1},    {5, 5}, {-1e9f, 0},
                                 {1e9f, 0}, {0, 1e9f}, {1, 1}, {6, 6}};
  c.fill_convex_many(pts, std::vector<uint32_t>{3, 3, 2}, std::vector<Color>(3, Color{1, 0, 0, 1}));
  EXPECT_EQ(count(c, k_red), 0);
}

// A 64x36 picture through an orthographic camera at the origin, 10 pixels a metre: world (0, 0)
// is pixel (32, 18).
class SketchTest : public test::TestWorld {
 protected:
  SketchTest() {
    engine.system<Input>().set_screen_size(64, 36);
    Ref<SceneObject> cam = SceneObject::create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    camera = &cam->add<Camera>();
    camera->orthographic = true;
    camera->orthographic_size = 1.8f;
  }
  Camera* camera = nullptr;
  Canvas canvas{64, 36};
};

TEST_F(SketchTest, ThePlaneLandsWhereTheCameraSeesItAndEachLensAgrees) {
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    camera->orthographic = ortho;
    camera->transform().set_euler({0, 20, 0});  // turned, as the follow camera is
    const Vec3 at{0.5f, -0.4f, 0};
    const Vec3 want = camera->world_to_screen(at);
    Sketch sketch(canvas, *camera, 0);
    const Vec2 got = sketch.to_pixels({at.x, at.y});
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
  }
  // Behind a perspective camera nothing can be drawn.
  camera->orthographic = false;
  camera->transform().set_euler({0, 0, 0});
  Sketch behind(canvas, *camera, -20);
  EXPECT_LT(behind.to_pixels({0, 0}).x, -1000);
}

TEST_F(SketchTest, ShapesAreFilledInOrderLaterOnesOnTop) {
  canvas.clear({0, 0, 0, 1});
  {
    Sketch s(canvas, {32, 18}, 10);
    s.disc({0, 0}, 1, {1, 0, 0, 1});
    s.stroke({-2, 0}, {2, 0}, 0.4f, {0, 1, 0, 1});  // across the disc, with round ends
    s.arc({0, 0}, 1.5f, 0.2f, 0, 3.1416f, {1, 0, 0, 1});
    // A bar thinner than a pixel still shows.
    s.bar({-3, -1.5f}, {3, -1.5f}, 0.01f, {0, 1, 0, 1});
  }                                          // the sketch fills what it gathered when it ends
  EXPECT_EQ(canvas.pixel(32, 23), k_red);    // the disc above the band
  EXPECT_EQ(canvas.pixel(32, 18), k_green);  // the band over it
  EXPECT_EQ(canvas.pixel(10, 18), k_green);  // the band's round end reaches 2.2 m out
  EXPECT_EQ(canvas.pixel(9, 18), k_black);
  EXPECT_EQ(canvas.pixel(32, 32), k_red);   // the arc's upper half...
  EXPECT_EQ(canvas.pixel(32, 4), k_black);  // ...and not its lower one
  EXPECT_EQ(canvas.pixel(40, 2), k_green);  // the thin bar, 1.5 m down, one row high
  EXPECT_EQ(canvas.pixel(40, 1), k_black);
  EXPECT_EQ(canvas.pixel(40, 3), k_black);
}

// Draws a cross at its object in its material's colour.
class Cross : public Copyable<Cross, SketchRenderer> {
 public:
  void sketch(Sketch& s) const override {
    const Vec2 at{transform().position().x, transform().position().y};
    const Color c = drawn_material(0) ? drawn_material(0)->color : Color{};
    s.bar(at - Vec2{0.5f, 0}, at + Vec2{0.5f, 0}, 0.2f, c);
    s.bar(at - Vec2{0, 0.5f}, at + Vec2{0, 0.5f}, 0.2f, c);
  }
};

TEST_F(SketchTest, ASketchRendererDrawsItsLookInsteadOfItsObjectsColliders) {
  Ref<SceneObject> o = SceneObject::create("Look");
  o->transform().set_position({1, 0, 0});
  auto& cross = o->add<Cross>();
  cross.set_shared_material(0, make_material("Red", {1, 0, 0, 1}));
  o->add<BoxCollider2D>(Vec2{2, 2});  // under the look: must not show
  // A part with a silent sketch renderer shows nothing, colliders or not.
  Ref<SceneObject> part = SceneObject::create("Part");
  part->transform().set_position({-1.5f, 0, 0});
  part->add<SketchRenderer>().set_shared_material(0, make_material("Green", {0, 1, 0, 1}));
  part->add<BoxCollider2D>(Vec2{1, 1});
  frames(1);
  FrameDrawer& drawer = engine.system<FrameDrawer>();
  drawer.draw_frame(canvas);
  EXPECT_EQ(canvas.pixel(42, 18), k_red);  // the cross's middle
  EXPECT_NE(canvas.pixel(35, 10), k_red);  // the box's corner is not drawn
  EXPECT_EQ(count(canvas, k_green), 0);
  cross.set_enabled(false);
  drawer.draw_frame(canvas);
  EXPECT_EQ(count(canvas, k_red), 0);
}

}  // namespace
}  // namespace pf
