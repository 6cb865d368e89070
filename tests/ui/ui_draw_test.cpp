// The UI and GUI draw passes on a tiny screen: where images, fills, texts and GUI boxes land,
// and what covers what.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/screen_elements.hpp"
#include "tests/ui/ui_test_support.hpp"

namespace pf {
namespace {

constexpr Rgba8 k_red{255, 0, 0, 255};
constexpr Rgba8 k_green{0, 255, 0, 255};
constexpr Rgba8 k_blue{0, 0, 255, 255};

// A GUI box wherever `at` says, in GUI pixels from the top left.
class BoxGui : public Copyable<BoxGui> {
 public:
  Rect at{8, 4, 16, 10};
  void on_gui(Gui& gui) override { gui.box(at, ""); }
};

// 64x36 pixels: 0.05 pixels per canvas unit, so 20 canvas units make one pixel.
class UiDrawTest : public test::UiTest {
 protected:
  static constexpr int k_w = 64, k_h = 36;
  Canvas canvas{k_w, k_h};
  SceneObject& root = make_canvas("Canvas");

  UiDrawTest() {
    in.set_screen_size(k_w, k_h);
    ui::install();
  }

  Rgba8 sky() {
    const Color c = engine.system<FrameDrawer>().background;
    const auto b = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
    return {b(c.r), b(c.g), b(c.b), 255};
  }
  // An image covering `px` (pixels from the bottom left) in a colour.
  UiImage& image_at(const char* name, Rect px, Color colour) {
    SceneObject& o = make_image(name, root, {0, 0}, {px.w * 20, px.h * 20});
    UiRect& r = *o.get<UiRect>();
    r.pivot = {0, 0};
    r.position = {px.x * 20, px.y * 20};
    UiImage& image = *o.get<UiImage>();
    image.color = colour;
    return image;
  }
  void draw() { engine.system<FrameDrawer>().draw_frame(canvas); }
  int count_not(Rgba8 colour, const Rect& area) {
    int n = 0;
    for (int y = static_cast<int>(area.ymin()); y < static_cast<int>(area.ymax()); ++y)
      for (int x = static_cast<int>(area.xmin()); x < static_cast<int>(area.xmax()); ++x)
        n += canvas.pixel(x, y) == colour ? 0 : 1;
    return n;
  }
};

TEST_F(UiDrawTest, AnImageFillsExactlyItsRectInItsDisplayedColour) {
  UiImage& image = image_at("Image", {8, 6, 20, 10}, {1, 0, 0, 1});
  draw();
  EXPECT_EQ(count_not(k_red, {8, 6, 20, 10}), 0);
  for (Vec2 p : {Vec2{7, 6}, Vec2{28, 6}, Vec2{8, 5}, Vec2{8, 16}})
    EXPECT_EQ(canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), sky()) << to_string(p);

  // The fade tint multiplies in, alpha blends over the sky.
  image.set_tint({1, 1, 1, 0.5f});
  draw();
  const Rgba8 half = canvas.pixel(12, 10);
  EXPECT_NEAR(half.r, (255 + sky().r) / 2, 2);
  EXPECT_NEAR(half.g, sky().g / 2, 2);

  // A button that cannot be pressed greys its image.
  image.set_tint({1, 1, 1, 1});
  image.object().add<UiButton>().interactable = false;
  draw();
  const Rgba8 greyed = canvas.pixel(12, 10);
  EXPECT_LT(greyed.r, 200);
  EXPECT_GT(greyed.g, 20);
}

TEST_F(UiDrawTest, AHeldButtonShowsItsPressedSpriteUntilLetGo) {
  Texture up("up", 4, 4, std::vector<uint8_t>(64, 255));  // white
  std::vector<uint8_t> green;
  for (int i = 0; i < 16; ++i) green.insert(green.end(), {0, 255, 0, 255});
  Texture down("down", 4, 4, green);
  Sprite up_face("up", Ref<Texture>(&up), Rect{0, 0, 4, 4});
  Sprite down_face("down", Ref<Texture>(&down), Rect{0, 0, 4, 4});
  UiImage& face = image_at("Button", {8, 6, 20, 10}, {1, 1, 1, 1});
  face.sprite = Ref<Sprite>(&up_face);
  UiButton& button = face.object().add<UiButton>();
  button.pressed_sprite = Ref<Sprite>(&down_face);
  draw();
  EXPECT_EQ(canvas.pixel(12, 10), (Rgba8{255, 255, 255, 255}));
  in.touch_down(0, {12, 10});
  frames(1);
  ASSERT_TRUE(button.pressed());
  draw();
  // The held face also darkens a little, so it is the pressed sprite's green, dimmed.
  const Rgba8 held = canvas.pixel(12, 10);
  EXPECT_EQ(held.r, 0);
  EXPECT_GT(held.g, 150);
  in.touch_up(0);
  frames(1);
  draw();
  EXPECT_EQ(canvas.pixel(12, 10), (Rgba8{255, 255, 255, 255}));
}

TEST_F(UiDrawTest, ASpriteShowsItsPartOfTheTextureAndAFillCropsIt) {
  // 8x4: the left half red, the right half blue.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      rgba.insert(rgba.end(), {uint8_t(x < 4 ? 255 : 0), 0, uint8_t(x < 4 ? 0 : 255), 255});
  Texture texture("halves", 8, 4, rgba);
  Sprite right_half("right", Ref<Texture>(&texture), Rect{4, 0, 4, 4});
  Sprite whole("whole", Ref<Texture>(&texture), Rect{0, 0, 8, 4});
  image_at("Right", {4, 4, 20, 10}, {1, 1, 1, 1}).sprite = Ref<Sprite>(&right_half);
  UiImage& filled = image_at("Filled", {36, 4, 20, 10}, {1, 1, 1, 1});
  filled.sprite = Ref<Sprite>(&whole);
  filled.fill = FillMethod::Horizontal;
  filled.fill_origin = 1;
  filled.set_fill_amount(0.5f);
  draw();
  EXPECT_EQ(count_not(k_blue, {4, 4, 20, 10}), 0);
  EXPECT_EQ(count_not(k_blue, {46, 4, 10, 10}), 0);  // cut, not squeezed
  EXPECT_EQ(count_not(sky(), {36, 4, 10, 10}), 0);
}

TEST_F(UiDrawTest, AHalfFillCoversTheHalfItsMethodAndOriginSay) {
  auto white = std::make_unique<Texture>("white", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
  auto sprite = std::make_unique<Sprite>("white", Ref<Texture>(white.get()), Rect{0, 0, 4, 4});
  const Rect area{16, 8, 20, 20};
  const Rect left{16, 8, 10, 20}, right{26, 8, 10, 20};
  const Rect bottom{16, 8, 20, 10}, top{16, 18, 20, 10};
  struct Case {
    const char* what;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    bool textured;
    Rect filled, empty;
  };
  const Case cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, false, left, right},
      {"horizontal from the right, textured", FillMethod::Horizontal, 1, true, true, right, left},
      {"vertical from the top", FillMethod::Vertical, 1, true, false, top, bottom},
      {"radial from the top, clockwise", FillMethod::Radial360, 2, true, false, right, left},
      {"radial from the bottom, clockwise", FillMethod::Radial360, 0, true, false, left, right},
      {"radial from the left, anticlockwise", FillMethod::Radial360, 3, false, false, bottom, top},
      {"radial from the top, clockwise, textured", FillMethod::Radial360, 2, true, true, right,
       left},
  };
  for (const Case& c : cases) {
    UiImage& image = image_at(c.what, area, {0, 1, 0, 1});
    image.fill = c.method;
    image.fill_origin = c.origin;
    image.fill_clockwise = c.clockwise;
    image.set_fill_amount(0.5f);
    if (c.textured) image.sprite = Ref<Sprite>(sprite.get());
    draw();
    // The edge through the centre may blend a pixel either way.
    const auto shrunk = [](Rect r) { return Rect{r.x + 1, r.y + 1, r.w - 2, r.h - 2}; };
    EXPECT_EQ(count_not(k_green, shrunk(c.filled)), 0) << c.what;
    EXPECT_EQ(count_not(sky(), shrunk(c.empty)), 0) << c.what;
    image.object().set_active(false);
  }
}

TEST_F(UiDrawTest, ATextDrawsInsideItsRect) {
  if (!canvas.has_font()) GTEST_SKIP() << "no font at " << Canvas::k_default_font;
  SceneObject& o = *SceneObject::create("Label", &root.transform());
  UiRect& r = o.add<UiRect>();
  r.set_fixed({0, 0}, {40 * 20, 16 * 20}, {28 * 20, 18 * 20});  // pixels 8..48 x 10..26
  UiText& text = o.add<UiText>();
  text.text = "Go";
  text.font_size = 12 * 20;
  text.align = TextAlign::MiddleCenter;
  text.color = {0, 0, 0, 1};
  draw();
  EXPECT_GT(count_not(sky(), {8, 10, 40, 16}), 10);
  EXPECT_EQ(count_not(sky(), {0, 0, k_w, 10}), 0);
  EXPECT_EQ(count_not(sky(), {0, 26, k_w, 10}), 0);
}

TEST_F(UiDrawTest, AGuiBoxDrawsWhereThisFramesTopLeftRectSays) {
  BoxGui& gui = SceneObject::create("Gui")->add<BoxGui>();
  frames(1);
  draw();
  // GUI 8,4 16x10 from the top left is 8..24 x 22..32 from the bottom left.
  EXPECT_EQ(count_not(sky(), {8, 22, 16, 10}), 16 * 10);
  EXPECT_EQ(count_not(sky(), {8, 4, 16, 10}), 0);

  // Moved in the next frame: only the new place shows it.
  gui.at = {40, 20, 16, 10};
  frames(1);
  draw();
  EXPECT_EQ(count_not(sky(), {8, 22, 16, 10}), 0);
  EXPECT_EQ(count_not(sky(), {40, 6, 16, 10}), 16 * 10);
}

TEST_F(UiDrawTest, LaterElementsCoverEarlierOnes) {
  // A screen texture under the UI, then two siblings: the later one is on top.
  SceneObject& hud = *SceneObject::create("Hud");
  hud.transform().set_position({0, 0, 5});  // a high depth still stays under the UI
  ScreenTexture& box = hud.add<ScreenTexture>();
  box.inset = {0, 0, 30, 20};
  box.color = {0, 0, 1, 1};
  image_at("Back", {10, 5, 30, 20}, {1, 0, 0, 1});
  image_at("Front", {20, 10, 30, 20}, {0, 1, 0, 1});
  draw();
  EXPECT_EQ(canvas.pixel(5, 5), k_blue);     // the screen texture alone
  EXPECT_EQ(canvas.pixel(12, 7), k_red);     // the back image over the screen texture
  EXPECT_EQ(canvas.pixel(25, 15), k_green);  // the front image over both
}

}  // namespace
}  // namespace pf
