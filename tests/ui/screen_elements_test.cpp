// Screen textures and texts: placed by screen fractions plus pixels, hit-tested in pixels.
#include <gtest/gtest.h>

#include "platform/ui/screen_elements.hpp"
#include "tests/ui/ui_test_support.hpp"

namespace pf {
namespace {

using test::UiTest;

TEST_F(UiTest, ScreenTextureHitTestFollowsTheAnchorAndInset) {
  SceneObject& o = *SceneObject::create("Pause");
  o.transform().set_position({0.5f, 0.5f, 0});
  ScreenTexture& tex = o.add<ScreenTexture>();
  // An offset and size in pixels from the anchor point: at 1280x720 the anchor is (640, 360), so
  // the texture covers 590..690 by 335..385.
  tex.inset = Rect{-50, -25, 100, 50};
  struct Case {
    int w, h;
    Vec2 px;
    bool hit;
  };
  // At 1920x1080 the anchor moves to (960, 540) but the size stays 100x50, so the rect starts at
  // (910, 515) and (600, 340) no longer hits.
  const Case cases[] = {
      {1280, 720, {600, 340}, true},    {1280, 720, {589.9f, 340}, false},
      {1280, 720, {690, 340}, false},  // the right edge belongs to the neighbour
      {1280, 720, {640, 384.9f}, true}, {1920, 1080, {915, 520}, true},
      {1920, 1080, {600, 340}, false},
  };
  for (const Case& c : cases) {
    in.set_screen_size(c.w, c.h);
    EXPECT_EQ(tex.hit_test(c.px), c.hit) << c.w << "x" << c.h << " " << to_string(c.px);
  }
  in.set_screen_size(1280, 720);
  EXPECT_EQ(tex.screen_rect(), (Rect{590, 335, 100, 50}));
  o.set_active(false);
  EXPECT_FALSE(tex.hit_test({600, 340}));
}

TEST_F(UiTest, ScreenTextRectFollowsItsAlignmentAndTheDrawOrderItsDepth) {
  SceneObject& o = *SceneObject::create("Score");
  o.transform().set_position({1, 0, 2});
  ScreenText& text = o.add<ScreenText>();
  text.text = "Hi\nthere";
  text.font_size = 20;
  text.offset = {-10, 10};
  text.align = TextAlign::LowerRight;
  // The anchor (1280, 0) plus the offset gives (1270, 10), the text's lower right corner, so x is
  // 1270 - 60 = 1210. Two lines of 20 make the height of 40.
  EXPECT_EQ(text.screen_rect(), (Rect{1210, 10, 60, 40}));
  text.align = TextAlign::UpperLeft;
  // The same point is now the upper left corner: y is 10 - 40 = -30, and the rect may leave the
  // screen.
  EXPECT_EQ(text.screen_rect(), (Rect{1270, -30, 60, 40}));

  SceneObject& back = *SceneObject::create("Back");
  // Created later but with the lower z, -1 against 2, so it is drawn first.
  back.transform().set_position({0.5f, 0.5f, -1});
  ScreenTexture& tex = back.add<ScreenTexture>();
  const std::vector<ScreenElement*> order = ui::screen_elements_in_draw_order();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], &tex);
  EXPECT_EQ(order[1], &text);
}

}  // namespace
}  // namespace pf
