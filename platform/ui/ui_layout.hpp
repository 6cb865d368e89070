// Retained UI layout: a canvas on a root object and rectangles anchored inside their parents.
//
// Canvas units. Menus are laid out for a reference screen of 1280x720. A canvas maps its units
// to pixels by one uniform factor chosen by matching the height: factor = screen height / 720.
// So a canvas is always 720 units tall and (screen width / factor) units wide: 1280 at 16:9,
// wider on wider screens, narrower on 4:3. Pixels count from the bottom left of the screen, as
// touches do; canvas units count from the bottom left of the canvas.
//
// Draw order is tree order: a parent draws before its children, earlier siblings before later
// ones, so what draws later is on top and takes the pointer first. Between canvases the lower
// sort order draws first (creation order among equals).
#pragma once

#include "platform/core/component.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class SceneObject;

inline constexpr Vec2 k_ui_reference_size{1280, 720};

// The root of a UI tree. It covers the whole screen; every object below it with a UiRect is a
// UI element. A canvas below another canvas starts a tree of its own (its own sort order,
// covering the screen again).
class UiCanvas : public Copyable<UiCanvas> {
 public:
  int sort_order = 0;
  Vec2 reference_size = k_ui_reference_size;  // canvas units; only the height sets the factor

  // Pixels per canvas unit for the current screen.
  float scale_factor() const;
  // The canvas extent in canvas units (reference height; width follows the screen's aspect).
  Vec2 size() const;

  void on_enable() override;
};

// Where an element sits inside its parent's rect (the canvas, or the nearest ancestor with a
// UiRect). Anchors are fractions of the parent rect; where anchor_min and anchor_max differ on
// an axis the element stretches with the parent along it. `size` is the extent in canvas units
// on a fixed axis and is added to the anchored span on a stretched one (0 fills the span, -20
// leaves 10 units each side). `position` moves the pivot away from its anchor point, in canvas
// units. The object's local scale (x, y) scales the element and its children about the pivot;
// its transform position and rotation are not used.
class UiRect : public Copyable<UiRect> {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // fraction of the element's own rect
  Vec2 position{};         // canvas units
  Vec2 size{100, 100};     // canvas units

  // A fixed-size element at one anchor point.
  void set_fixed(Vec2 anchor, Vec2 size_units, Vec2 position_units = {});
  // Stretched over the parent's anchored area, inset by the given canvas units on each side.
  void set_stretch(Vec2 anchor_min_frac, Vec2 anchor_max_frac, float left = 0, float bottom = 0,
                   float right = 0, float top = 0);

  // The element's own rect in its parent's layout space (canvas units, scales not applied).
  Rect local_rect() const;
  // The element on its canvas, in canvas units, with every scale above it applied.
  Rect canvas_rect() const;
  // The element on the screen, in pixels from the bottom left.
  Rect screen_rect() const;
  // The canvas this element belongs to, or nullptr when it is not under one.
  UiCanvas* canvas() const;
};

namespace ui {

// Pixel rect of any object in a UI tree: its UiRect's, or for an object without one the rect
// of the nearest ancestor that has one (the canvas for its direct children).
Rect screen_rect_of(const SceneObject& object);
// Pixels per canvas unit for the object's canvas (the default canvas rule when it has none).
float scale_factor_of(const SceneObject& object);
// The canvas the object belongs to (its own, else the nearest above), or nullptr.
UiCanvas* canvas_of(const SceneObject& object);

}  // namespace ui
}  // namespace pf
