// The immediate-mode GUI: on_gui runs once a frame, buttons answer press-and-release over them,
// and the frame's draw list holds what was asked for, in both rect conventions.
#include <gtest/gtest.h>

#include "platform/ui/gui.hpp"
#include "tests/ui/ui_test_support.hpp"

namespace pf {
namespace {

// A doubled-up menu: a title box and a Go button, drawn through a 2x matrix.
class Menu : public Copyable<Menu> {
 public:
  int passes = 0;
  int clicks = 0;
  void on_gui(Gui& gui) override {
    ++passes;
    gui.set_matrix(Mat4::scaling({2, 2, 1}));
    gui.set_color(Color{1, 0, 0, 0.5f});
    gui.set_font_size(20);
    gui.box({10, 10, 100, 50}, "Title");
    if (gui.button({10, 100, 100, 50}, "Go")) ++clicks;  // GUI rect 20,200 200x100
  }
};

class Caption : public Copyable<Caption> {
 public:
  void on_gui(Gui& gui) override { gui.label({0, 0, 50, 20}, "hi"); }
};

class GuiTest : public test::TestWorld {
 protected:
  Input& in = engine.system<Input>();
  Gui& gui = engine.system<Gui>();
  Menu& menu = SceneObject::create("Menu")->add<Menu>();
  // GUI pixels (from the top left) to touch pixels (from the bottom left).
  static Vec2 touch_at(Vec2 gui_px) { return {gui_px.x, 720 - gui_px.y}; }
};

TEST_F(GuiTest, AButtonClicksWhenPressedAndReleasedOverIt) {
  const Vec2 inside{100, 250};
  const Vec2 outside{100, 350};
  struct Case {
    const char* what;
    Vec2 down, up;
    int clicks;
  };
  const Case cases[] = {
      {"inside, then inside", inside, inside, 1},
      {"dragged off before the release", inside, outside, 0},
      {"pressed outside, released inside", outside, inside, 0},
  };
  for (const Case& c : cases) {
    menu.clicks = 0;
    in.touch_down(0, touch_at(c.down));
    frames(1);
    EXPECT_EQ(menu.clicks, 0) << c.what;
    ASSERT_EQ(gui.items().size(), 2u);
    EXPECT_EQ(gui.items()[1].held, c.down == inside) << c.what;
    in.touch_move(0, touch_at(c.up));
    in.touch_up(0);
    frames(1);
    EXPECT_EQ(menu.clicks, c.clicks) << c.what;
    frames(1);
    EXPECT_EQ(menu.clicks, c.clicks) << c.what << ": only in the release frame";
  }
}

TEST_F(GuiTest, EachFrameRecordsOneDrawListAndStateResetsPerComponent) {
  SceneObject& caption = *SceneObject::create("Caption");
  caption.add<Caption>();
  SceneObject::create("Off")->add<Caption>().set_enabled(false);
  frames(3);
  EXPECT_EQ(menu.passes, 3);
  const std::vector<GuiItem>& items = gui.items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, GuiItemKind::Box);
  EXPECT_EQ(items[0].gui_rect, (Rect{20, 20, 200, 100}));
  EXPECT_EQ(items[0].screen_rect, (Rect{20, 600, 200, 100}));
  EXPECT_EQ(items[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(items[0].font_size, 20);
  EXPECT_EQ(items[1].kind, GuiItemKind::Button);
  EXPECT_EQ(items[1].text, "Go");
  EXPECT_EQ(items[1].align, TextAlign::MiddleCenter);
  // The next component starts from white, the identity and the default size.
  EXPECT_EQ(items[2].kind, GuiItemKind::Label);
  EXPECT_EQ(items[2].gui_rect, (Rect{0, 0, 50, 20}));
  EXPECT_EQ(items[2].color, Color{});
  EXPECT_EQ(items[2].font_size, Gui::k_default_font_size);

  caption.set_active(false);
  frames(1);
  EXPECT_EQ(gui.items().size(), 2u);
}

// A button turned 45 degrees about its own centre at (600, 300).
class TurnedButton : public Copyable<TurnedButton> {
 public:
  int clicks = 0;
  void on_gui(Gui& gui) override {
    gui.set_matrix(Mat4::trs({600, 300, 0}, angle_axis(45, {0, 0, 1}), {1, 1, 1}));
    if (gui.button({-100, -10, 200, 20}, "Turned")) ++clicks;
  }
};

TEST_F(GuiTest, ARotatedButtonIsHitInsideItsOwnRectNotItsBoundingBox) {
  menu.object().set_active(false);
  TurnedButton& b = SceneObject::create("Turned")->add<TurnedButton>();
  struct Case {
    Vec2 at;
    int clicks;
  };
  // Along the turned bar, and in the corner of its bounding box that the bar does not cover.
  const Case cases[] = {{{600 + 50, 300 + 50}, 1}, {{600 + 60, 300 - 60}, 0}, {{600, 300}, 1}};
  for (const Case& c : cases) {
    b.clicks = 0;
    in.touch_down(0, touch_at(c.at));
    frames(1);
    in.touch_up(0);
    frames(1);
    EXPECT_EQ(b.clicks, c.clicks) << to_string(c.at);
  }
}

}  // namespace
}  // namespace pf
