// UI layout: anchors, stretching, pivots and scales give the same canvas layout on any screen,
// scaled by the screen height.
#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/ui_test_support.hpp"

namespace pf {
namespace {

using test::UiTest;

// Allows 0.01 of difference per value, since a width such as 1706.67 units has no exact float.
void expect_rect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-2) << what;
  EXPECT_NEAR(got.y, want.y, 1e-2) << what;
  EXPECT_NEAR(got.w, want.w, 1e-2) << what;
  EXPECT_NEAR(got.h, want.h, 1e-2) << what;
}

class LayoutTest : public UiTest {};

// Builds the elements once and measures the same ones on both screens, so a rect kept from the
// earlier screen size would fail the second round.
TEST_F(LayoutTest, ElementsKeepTheirCanvasLayoutAndScaleByTheScreenHeight) {
  SceneObject& canvas = make_canvas("Canvas");
  auto fixed = [&](const char* name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 pos) {
    SceneObject& o = make_image(name, canvas, anchor, size, pos);
    o.get<UiRect>()->pivot = pivot;
    return o.get<UiRect>();
  };
  UiRect* centre = fixed("Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {});
  UiRect* corner = fixed("Corner", {0, 0}, {0, 0}, {50, 50}, {10, 20});
  // The pivot lands 10 units in from the top right corner, at (cw - 10, 710); taking off the
  // 100x40 size gives (cw - 110, 670).
  UiRect* top_right = fixed("TopRight", {1, 1}, {1, 1}, {100, 40}, {-10, -10});
  UiRect* inset = fixed("Inset", {}, {0.5f, 0.5f}, {}, {});
  // The insets run left, bottom, right, top: x = 10, y = 20, width cw - 10 - 30, height 720 - 20 -
  // 40 = 660.
  inset->set_stretch({0, 0}, {1, 1}, 10, 20, 30, 40);
  UiRect* bar = fixed("Bar", {}, {0.5f, 0}, {0, 80}, {});
  // With the anchors apart, the size is added to the span between them: a width of 0 means the
  // full canvas width, while the height stays 80 because both anchors share y = 0.
  bar->anchor_min = {0, 0};
  bar->anchor_max = {1, 0};
  // A half-size panel: its children are laid out in its full size, then scaled with it.
  UiRect* panel = fixed("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {});
  panel->transform().set_local_scale({0.5f, 0.5f, 1});
  // The scaled panel is 200x100 around (cw / 2, 360), so its top right corner is (cw / 2 + 100,
  // 410). The knob halves to 50x25 and hangs from that corner, starting at (cw / 2 + 50, 385).
  SceneObject& knob = make_image("Knob", panel->object(), {1, 1}, {100, 50});
  knob.get<UiRect>()->pivot = {1, 1};
  SceneObject& fill = *SceneObject::create("Fill", &panel->transform());
  fill.add<UiRect>().set_stretch({0, 0}, {1, 1});

  struct Case {
    const char* what;
    const UiRect* rect;
    std::function<Rect(float cw)> canvas_units;  // cw: canvas width in units
  };
  const Case cases[] = {
      {"fixed at the centre", centre,
       [](float cw) {
         return Rect{cw / 2 - 100, 310, 200, 100};
       }},
      {"bottom-left pivot moved by position", corner,
       [](float) {
         return Rect{10, 20, 50, 50};
       }},
      {"top-right pivot at the corner", top_right,
       [](float cw) {
         return Rect{cw - 110, 670, 100, 40};
       }},
      {"stretched with insets", inset,
       [](float cw) {
         return Rect{10, 20, cw - 40, 660};
       }},
      {"stretched along the bottom", bar,
       [](float cw) {
         return Rect{0, 0, cw, 80};
       }},
      {"scaled about its pivot", panel,
       [](float cw) {
         return Rect{cw / 2 - 100, 310, 200, 100};
       }},
      {"child at the corner of a scaled parent", knob.get<UiRect>(),
       [](float cw) {
         return Rect{cw / 2 + 50, 385, 50, 25};
       }},
      {"child filling a scaled parent", fill.get<UiRect>(),
       [](float cw) {
         return Rect{cw / 2 - 100, 310, 200, 100};
       }},
  };
  struct Screen {
    int w, h;
  };
  for (Screen s : {Screen{1280, 720}, Screen{2560, 1080}}) {
    in.set_screen_size(s.w, s.h);
    // The canvas is 720 units high on both screens and only its width differs: 2560x1080 gives a
    // factor of 1.5 and 1706.67 units.
    const float factor = static_cast<float>(s.h) / 720;
    const float cw = static_cast<float>(s.w) / factor;
    EXPECT_NEAR(canvas.get<UiCanvas>()->scale_factor(), factor, 1e-6);
    for (const Case& c : cases) {
      const std::string what =
          std::string(c.what) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h);
      const Rect units = c.canvas_units(cw);
      expect_rect(c.rect->canvas_rect(), units, what);
      expect_rect(c.rect->screen_rect(),
                  Rect{units.x * factor, units.y * factor, units.w * factor, units.h * factor},
                  what);
    }
  }
}

TEST_F(LayoutTest, AnObjectWithoutARectTakesItsParentsAndTheCanvasCoversTheScreen) {
  in.set_screen_size(1600, 900);
  SceneObject& canvas = make_canvas("Canvas");
  SceneObject& panel = make_image("Panel", canvas, {0, 0}, {100, 100}, {100, 100});
  // Neither Group nor Icon has a UiRect, so the icon's rect has to come from Panel, two levels up.
  SceneObject& group = *SceneObject::create("Group", &panel.transform());
  SceneObject& icon = *SceneObject::create("Icon", &group.transform());
  icon.add<UiImage>();
  expect_rect(ui::screen_rect_of(canvas), Rect{0, 0, 1600, 900}, "canvas");
  expect_rect(icon.get<UiImage>()->screen_rect(), panel.get<UiRect>()->screen_rect(), "icon");
  // The factor is 900 / 720 = 1.25. The panel starts at 100 - 50 = 50 units, which is 62.5 pixels,
  // and its 100 units become 125.
  EXPECT_EQ(icon.get<UiImage>()->screen_rect(), (Rect{62.5f, 62.5f, 125, 125}));
  EXPECT_EQ(ui::canvas_of(icon), canvas.get<UiCanvas>());
}

}  // namespace
}  // namespace pf
