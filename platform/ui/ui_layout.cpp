// UI layout: anchors, pivots and scales resolved up the tree to canvas units and pixels.
#include "platform/ui/ui_layout.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_system.hpp"

namespace pf {
namespace {

Vec2 screen_size() {
  const Input& in = Engine::current().system<Input>();
  return {static_cast<float>(in.screen_width()), static_cast<float>(in.screen_height())};
}

float factor_for(Vec2 reference) {
  return screen_size().y / (reference.y > 0 ? reference.y : k_ui_reference_size.y);
}

// An element's layout space: its own rect (in its parent's space) and the map from its space to
// canvas units, canvas = scale * local + offset per axis (scales compose, so stay diagonal).
struct Frame {
  Rect rect;
  Vec2 scale{1, 1};
  Vec2 offset{};

  Vec2 to_canvas(Vec2 p) const { return {scale.x * p.x + offset.x, scale.y * p.y + offset.y}; }
  Rect canvas_rect() const {
    const Vec2 a = to_canvas({rect.x, rect.y});
    const Vec2 b = to_canvas({rect.x + rect.w, rect.y + rect.h});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
};

Rect layout_in(const UiRect& r, const Rect& parent) {
  const Vec2 lo{parent.x + r.anchor_min.x * parent.w, parent.y + r.anchor_min.y * parent.h};
  const Vec2 hi{parent.x + r.anchor_max.x * parent.w, parent.y + r.anchor_max.y * parent.h};
  const Vec2 extent{hi.x - lo.x + r.size.x, hi.y - lo.y + r.size.y};
  // The pivot sits at the same fraction of the anchored area as of the rect, then moves by
  // position: a fixed element's pivot lands on its anchor, a stretched one keeps its insets.
  const Vec2 pivot_at{lo.x + r.pivot.x * (hi.x - lo.x) + r.position.x,
                      lo.y + r.pivot.y * (hi.y - lo.y) + r.position.y};
  return Rect{pivot_at.x - r.pivot.x * extent.x, pivot_at.y - r.pivot.y * extent.y, extent.x,
              extent.y};
}

Frame frame_of(const SceneObject& o) {
  if (const UiCanvas* c = o.get<UiCanvas>()) return Frame{Rect{0, 0, c->size().x, c->size().y}};
  const SceneObject* parent = o.parent();
  Frame outer;
  if (parent) {
    outer = frame_of(*parent);
  } else {
    // Not under a canvas: lay it out on a default one so it still has a sensible rect.
    outer.rect =
        Rect{0, 0, screen_size().x / factor_for(k_ui_reference_size), k_ui_reference_size.y};
  }
  const UiRect* r = o.get<UiRect>();
  if (!r) return outer;
  Frame f;
  f.rect = layout_in(*r, outer.rect);
  const Vec3 s = o.transform().local_scale();
  const Vec2 pivot{f.rect.x + r->pivot.x * f.rect.w, f.rect.y + r->pivot.y * f.rect.h};
  // Own scale about the pivot (in the parent's space), then the parent's map.
  const Vec2 own_offset{pivot.x - s.x * pivot.x, pivot.y - s.y * pivot.y};
  f.scale = {outer.scale.x * s.x, outer.scale.y * s.y};
  f.offset = {outer.scale.x * own_offset.x + outer.offset.x,
              outer.scale.y * own_offset.y + outer.offset.y};
  return f;
}

Rect canvas_to_pixels(Rect r, float factor) {
  return Rect{r.x * factor, r.y * factor, r.w * factor, r.h * factor};
}

}  // namespace

float UiCanvas::scale_factor() const {
  return factor_for(reference_size);
}

Vec2 UiCanvas::size() const {
  const float f = scale_factor();
  return {screen_size().x / f, screen_size().y / f};
}

void UiCanvas::on_enable() {
  Engine::current().system<UiSystem>();  // pointer events and fades need it running
}

void UiRect::set_fixed(Vec2 anchor, Vec2 size_units, Vec2 position_units) {
  anchor_min = anchor_max = anchor;
  size = size_units;
  position = position_units;
}

void UiRect::set_stretch(Vec2 anchor_min_frac, Vec2 anchor_max_frac, float left, float bottom,
                         float right, float top) {
  anchor_min = anchor_min_frac;
  anchor_max = anchor_max_frac;
  size = {-(left + right), -(bottom + top)};
  // With the pivot's share of each inset the rect lands exactly inside the insets.
  position = {left - pivot.x * (left + right), bottom - pivot.y * (bottom + top)};
}

Rect UiRect::local_rect() const {
  return frame_of(object()).rect;
}

Rect UiRect::canvas_rect() const {
  return frame_of(object()).canvas_rect();
}

Rect UiRect::screen_rect() const {
  return ui::screen_rect_of(object());
}

UiCanvas* UiRect::canvas() const {
  return ui::canvas_of(object());
}

namespace ui {

Rect screen_rect_of(const SceneObject& object) {
  return canvas_to_pixels(frame_of(object).canvas_rect(), scale_factor_of(object));
}

float scale_factor_of(const SceneObject& object) {
  const UiCanvas* c = canvas_of(object);
  return c ? c->scale_factor() : factor_for(k_ui_reference_size);
}

UiCanvas* canvas_of(const SceneObject& object) {
  return object.get_in_parent<UiCanvas>();
}

}  // namespace ui
}  // namespace pf
