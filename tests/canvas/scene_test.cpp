// Drawing the scene: a tiny known scene through an orthographic camera lands on known pixels.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene_drawer.hpp"
#include "platform/render/texture.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

constexpr int k_w = 64, k_h = 36;

Rgba8 bytes(Color c) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

::testing::AssertionResult near(Rgba8 got, Rgba8 want, int tol = 2) {
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
      std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") want ("
         << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
}

// 64x36 pixels through an orthographic camera at the origin, 10 pixels a metre: world (0, 0)
// is pixel (32, 18).
class SceneDrawTest : public test::TestWorld {
 protected:
  SceneDrawTest() {
    engine.system<Input>().set_screen_size(k_w, k_h);
    Ref<SceneObject> cam = SceneObject::create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    Camera& c = cam->add<Camera>();
    c.orthographic = true;
    c.orthographic_size = 1.8f;
  }

  template <class C, class... A>
  C& shape(const char* name, Vec3 at, Color color, A&&... args) {
    Ref<SceneObject> o = SceneObject::create(name);
    o->transform().set_position(at);
    Renderer& r = o->add<Renderer>();
    auto m = std::make_shared<Material>();
    m->color = color;
    r.set_shared_material(0, m);
    return o->add<C>(std::forward<A>(args)...);
  }

  const Canvas& draw() {
    engine.system<FrameDrawer>().draw_frame(canvas);
    return canvas;
  }

  Rgba8 sky() { return bytes(engine.system<FrameDrawer>().background); }

  Canvas canvas{k_w, k_h};
};

TEST_F(SceneDrawTest, BoxAndWheelInTheirMaterialColoursOverGroundAndSky) {
  shape<BoxCollider2D>("Box", {-1.5f, 0, 0}, {1, 0, 0, 1}, Vec2{1, 1});
  // Half a pixel up, so the one pixel spoke runs along a pixel row.
  shape<CircleCollider2D>("Wheel", {1.5f, 0.05f, 0}, {0, 0, 1, 1}, 0.6f);
  Ref<SceneObject> ground = SceneObject::create("Ground");
  ground->add<EdgeChainCollider2D>(std::vector<Vec2>{{-4, -1}, {4, -1.2f}});
  // A closed U at the top right: filled inside, its notch left open.
  Ref<SceneObject> cup = SceneObject::create("Cup");
  cup->add<EdgeChainCollider2D>(std::vector<Vec2>{{1, 0.8f},
                                                  {3, 0.8f},
                                                  {3, 1.7f},
                                                  {2.4f, 1.7f},
                                                  {2.4f, 1.2f},
                                                  {1.6f, 1.2f},
                                                  {1.6f, 1.7f},
                                                  {1, 1.7f}},
                                true);
  frames(1);
  const Canvas& c = draw();
  const ScenePalette pal;

  EXPECT_TRUE(near(c.pixel(15, 16), bytes({1, 0, 0, 1})));   // inside the box (pixels 12..22)
  EXPECT_TRUE(near(c.pixel(47, 22), bytes({0, 0, 1, 1})));   // above the wheel's centre
  EXPECT_FALSE(near(c.pixel(50, 18), bytes({0, 0, 1, 1})));  // its spoke points right
  EXPECT_TRUE(near(c.pixel(32, 30), sky()));                 // over everything: sky
  EXPECT_TRUE(near(c.pixel(5, 2), bytes(pal.ground)));       // under the ground line
  EXPECT_TRUE(near(c.pixel(60, 1), bytes(pal.ground)));
  EXPECT_TRUE(near(c.pixel(45, 32), bytes(pal.ground)));  // the U's left arm
  EXPECT_TRUE(near(c.pixel(52, 33), sky()));              // its notch
}

TEST_F(SceneDrawTest, AGroundLinesTopColourRunsAlongItsTopOverADarkerSoilLayer) {
  const Color soil{0.6f, 0.4f, 0.2f, 1}, grass{0.2f, 0.8f, 0.2f, 1};
  EdgeChainCollider2D& line =
      shape<EdgeChainCollider2D>("Ground", {0, 0, 0}, soil, std::vector<Vec2>{{-4, -1}, {4, -1}});
  line.object().get<Renderer>()->shared_material(0)->top_color = grass;
  const Canvas& c = draw();
  EXPECT_TRUE(near(c.pixel(32, 8), bytes(grass), 30));  // the line at y = -1 m is pixel row 8
  const Rgba8 layer = c.pixel(32, 5), plain = c.pixel(32, 1);
  EXPECT_TRUE(near(plain, bytes(soil)));
  EXPECT_LT(layer.r, plain.r - 10);  // the darker layer 0.3 m down
  EXPECT_EQ(c.pixel(32, 12), sky());
}

TEST_F(SceneDrawTest, CoordinatesThatAreNowhereDrawNothingAndNeverCrash) {
  // A bike gone to NaN takes its chase camera with it; a teleport can throw anything far away.
  shape<BoxCollider2D>("Box", {0, 0, 0}, {1, 0, 0, 1}, Vec2{1, 1});
  shape<CircleCollider2D>("Wheel", {1, 0, 0}, {0, 0, 1, 1}, 0.6f);
  Ref<SceneObject> ground = SceneObject::create("Ground");
  ground->add<EdgeChainCollider2D>(std::vector<Vec2>{{-4, -1}, {0, -1.1f}, {4, -1.2f}});
  frames(1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Ref<SceneObject> cam = SceneObject::find("Main Camera");
  for (const Vec3 at : {Vec3{nan, 0, -10}, Vec3{0, nan, -10}, Vec3{1e30f, 0, -10},
                        Vec3{-1e30f, 1e30f, -10}, Vec3{0, -3e7f, -10}}) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    cam->transform().set_position(at);
    draw();
    EXPECT_TRUE(near(canvas.pixel(32, 2), sky()));  // no garbage ground over the picture
  }
  // The camera back home: a ground line with one point nowhere is left out, the rest drawn.
  cam->transform().set_position({0, 0, -10});
  ground->transform().set_position({nan, 0, 0});
  draw();
  EXPECT_TRUE(near(canvas.pixel(5, 2), sky()));
  EXPECT_TRUE(near(canvas.pixel(34, 18), bytes({1, 0, 0, 1})));
}

TEST_F(SceneDrawTest, ControlsUnderTheirOwnCameraAreDrawnByItAlone) {
  shape<BoxCollider2D>("Box", {-1.5f, 0, 0}, {1, 0, 0, 1}, Vec2{0.5f, 0.5f});
  // A second camera at the same place, half the zoom, drawing over the main one.
  Ref<SceneObject> controls = SceneObject::create("Controls");
  Ref<SceneObject> cam = SceneObject::create("ControlsCamera", &controls->transform());
  cam->transform().set_position({0, 0, -10});
  Camera& c = cam->add<Camera>();
  c.orthographic = true;
  c.orthographic_size = 3.6f;
  c.depth = 1;
  Ref<SceneObject> button = SceneObject::create("Button", &controls->transform());
  button->transform().set_position({2, 1, 0});
  button->add<BoxCollider2D>(Vec2{1, 1});
  auto& r = button->add<Renderer>();
  auto m = std::make_shared<Material>();
  m->color = {0, 1, 0, 1};
  r.set_shared_material(0, m);
  frames(1);
  const Canvas& pic = draw();

  EXPECT_TRUE(near(pic.pixel(42, 23), bytes({0, 1, 0, 1})));  // where the controls camera sees it
  EXPECT_TRUE(near(pic.pixel(52, 28), sky()));                // not where the main camera would
  EXPECT_TRUE(near(pic.pixel(17, 18), bytes({1, 0, 0, 1})));  // the box, by the main camera
  EXPECT_TRUE(near(pic.pixel(24, 18), sky()));                // not again by the controls camera
}

TEST_F(SceneDrawTest, VisibilityTranslucencyDepthAndParticles) {
  // Hidden: its renderer is off. Shown: its renderer is on, its collider off.
  shape<BoxCollider2D>("Hidden", {-2.5f, 0.8f, 0}, {1, 0, 0, 1}, Vec2{0.6f, 0.6f});
  SceneObject::find("Hidden")->get<Renderer>()->set_enabled(false);
  shape<BoxCollider2D>("Shown", {-2.5f, -0.8f, 0}, {1, 0, 0, 1}, Vec2{0.6f, 0.6f})
      .set_enabled(false);
  // A trigger without a material: translucent over the sky.
  Ref<SceneObject> finish = SceneObject::create("Finish");
  finish->transform().set_position({0, 1.2f, 0});
  finish->add<BoxCollider2D>(Vec2{0.8f, 0.8f}).set_trigger(true);
  // The near box is made first but the far one must not cover it.
  shape<BoxCollider3D>("Near", {1.5f, 0, 0}, {1, 0, 0, 1}, Vec3{1, 1, 1});
  shape<BoxCollider3D>("Far", {2.0f, 0, 5}, {0, 0, 1, 1}, Vec3{1, 1, 1});
  Ref<SceneObject> sparks = SceneObject::create("Sparks");
  sparks->transform().set_position({-0.5f, -1.2f, 0});
  ParticleSystem& ps = sparks->add<ParticleSystem>();
  frames(1);

  const ScenePalette pal;
  const Color sky_c = engine.system<FrameDrawer>().background;
  const float a = pal.trigger.a;
  const Color blended{sky_c.r * (1 - a) + pal.trigger.r * a, sky_c.g * (1 - a) + pal.trigger.g * a,
                      sky_c.b * (1 - a) + pal.trigger.b * a, 1};
  Rgba8 sparks_on{};
  {
    const Canvas& c = draw();
    EXPECT_TRUE(near(c.pixel(7, 26), sky()));                 // hidden box
    EXPECT_TRUE(near(c.pixel(7, 10), bytes({1, 0, 0, 1})));   // shown box
    EXPECT_TRUE(near(c.pixel(32, 30), bytes(blended), 3));    // trigger
    EXPECT_TRUE(near(c.pixel(49, 18), bytes({1, 0, 0, 1})));  // near box over the far one
    EXPECT_TRUE(near(c.pixel(54, 18), bytes({0, 0, 1, 1})));  // the far box beside it
    sparks_on = c.pixel(27, 6);
    EXPECT_FALSE(near(sparks_on, sky(), 8));
  }
  ps.stop();
  EXPECT_TRUE(near(draw().pixel(27, 6), sky()));
}

TEST_F(SceneDrawTest, AMeshRendererDrawsItsMeshInsteadOfItsColliders) {
  add_mesh(
      Mesh::prism("Mesh/Slab", {{-0.5f, -0.3f}, {0.5f, -0.3f}, {0.5f, 0.3f}, {-0.5f, 0.3f}}, 1));
  Ref<SceneObject> slab = SceneObject::create("Slab");
  slab->transform().set_position({0, -1, 0});
  auto& r = slab->add<MeshRenderer>();
  r.mesh = "Mesh/Slab";
  auto m = std::make_shared<Material>();
  m->color = {0, 1, 0, 1};
  r.set_shared_material(0, m);
  slab->add<BoxCollider2D>(Vec2{3, 1.6f});  // wider than the mesh: must not show
  frames(1);
  const Canvas& c = draw();
  EXPECT_TRUE(near(c.pixel(32, 8), bytes({0, 1, 0, 1})));
  EXPECT_TRUE(near(c.pixel(20, 8), sky()));
  // An unknown mesh leaves the colliders to show the object.
  r.mesh = "Mesh/Missing";
  EXPECT_TRUE(near(draw().pixel(20, 8), bytes({0, 1, 0, 1})));
}

TEST_F(SceneDrawTest, AMaterialsTextureOffsetScrollsItRoundOnSpritesAndBoxes) {
  // Left half red, right half blue, worn by a sprite without a picture of its own (upper row)
  // and by a box's front face (lower row), each 2 m wide, shifted by half the texture.
  res::add_asset("Scroll/Halves",
                 std::make_unique<Texture>("Scroll/Halves", 2, 1,
                                           std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
  auto wear = [](Renderer& r) {
    Material* m = r.material(0);
    m->main_texture = "Scroll/Halves";
    m->set_main_texture_offset({0.5f, 0});
  };
  Ref<SceneObject> sign = SceneObject::create("Sign");
  sign->transform().set_position({0, 1, 0});
  auto& sr = sign->add<SpriteRenderer>();
  sr.size = {2, 0.6f};
  sr.set_shared_material(0, std::make_shared<Material>());
  wear(sr);
  shape<BoxCollider3D>("Crate", {0, -1, 0}, {1, 1, 1, 1}, Vec3{2, 0.6f, 1});
  wear(*SceneObject::find("Crate")->get<Renderer>());
  frames(1);
  const Canvas& c = draw();
  for (int y : {28, 8}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(near(c.pixel(26, y), bytes({0, 0, 1, 1})));  // was the right half
    EXPECT_TRUE(near(c.pixel(38, y), bytes({1, 0, 0, 1}))) << "not clamped at the edge";
  }
}

TEST_F(SceneDrawTest, PassesDrawInOrderAfterTheScene) {
  FrameDrawer& fd = engine.system<FrameDrawer>();
  std::vector<std::string> order;
  fd.add_pass("gui", FrameDrawer::k_gui_order, [&](Canvas& c) {
    order.push_back("gui");
    c.fill_rect({0, 0, 8, 8}, {0, 0, 1, 1});
  });
  const int ui = fd.add_pass("ui", FrameDrawer::k_ui_order, [&](Canvas& c) {
    order.push_back("ui");
    c.fill_rect({0, 0, 16, 16}, {0, 1, 0, 1});
  });
  EXPECT_EQ(fd.pass_names(), (std::vector<std::string>{"scene", "ui", "gui"}));
  const Canvas& c = draw();
  EXPECT_EQ(order, (std::vector<std::string>{"ui", "gui"}));
  EXPECT_TRUE(near(c.pixel(4, 4), bytes({0, 0, 1, 1})));
  EXPECT_TRUE(near(c.pixel(12, 12), bytes({0, 1, 0, 1})));
  fd.remove_pass(ui);
  EXPECT_FALSE(fd.has_pass("ui"));
  EXPECT_TRUE(near(draw().pixel(12, 12), sky()));
}

}  // namespace
}  // namespace pf
