// The immediate-mode GUI pass: calls on_gui, answers button presses and records the draw list.
#include "platform/ui/gui.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"

namespace pf {

Gui::Gui(Engine& engine) : engine_(&engine) {}

// Flips y from bottom-up to top-down: on a screen 1080 high, an input y of 1000 becomes 80.
Vec2 Gui::pointer() const {
  const Input& in = engine_->system<Input>();
  const Vec2 p = in.pointer();
  return {p.x, static_cast<float>(in.screen_height()) - p.y};
}

void Gui::set_matrix(const Mat4& m) {
  matrix_ = m;
  // Worked out once per matrix, since each hit test needs it. matrix_ and inverse_ must change
  // together, or buttons would be hit somewhere other than where they are drawn.
  inverse_ = try_inverse(m);
}

std::optional<Vec2> Gui::to_matrix_space(Vec2 gui_px) const {
  if (!inverse_) return std::nullopt;
  return to_vec2(transform_point(*inverse_, {gui_px.x, gui_px.y, 0}));
}

void Gui::reset_state() {
  color_ = Color{};
  matrix_ = Mat4::identity();
  inverse_ = matrix_;
  font_size_ = k_default_font_size;
}

void Gui::draw() {
  const Input& in = engine_->system<Input>();
  // The press is remembered across frames, because the release that completes a click usually
  // comes in a later one. A press and release within one frame also work, as both are read before
  // the callbacks run.
  if (in.button_pressed(0)) {
    has_press_ = true;
    press_at_ = pointer();
  }
  released_ = in.button_released(0);
  items_.clear();

  // on_gui may switch things on or off, or make and destroy objects: take the list first and
  // skip what stopped running on the way.
  running_.clear();
  for (Engine::HookEntry& e : engine_->components_with(Hook::Gui)) {
    if (!e.may_run) continue;
    Component* c = e.component;
    if (c->object().active_in_hierarchy() && !c->object().destroy_pending() &&
        c->active_and_enabled()) {
      running_.emplace_back(c);
    } else {
      // Marks the entry so later passes skip it at the first check until may_run is set again,
      // which this loop does not do.
      e.may_run = false;
    }
  }
  // Buttons answer only while this is set; called outside the pass they still record an item but
  // return false.
  in_pass_ = true;
  for (auto& r : running_) {
    Component* c = r.get();
    // Checked again because an earlier on_gui in this same pass may have destroyed or disabled
    // this component.
    if (!c || !c->active_and_enabled()) continue;
    reset_state();
    c->on_gui(*this);
  }
  in_pass_ = false;
  running_.clear();
  reset_state();
  // Cleared only after the callbacks, which need the press position to recognise the click in the
  // release frame.
  if (released_) has_press_ = false;
}

Rect Gui::to_gui(Rect rect) const {
  const Vec3 corners[] = {{rect.x, rect.y, 0},
                          {rect.x + rect.w, rect.y, 0},
                          {rect.x, rect.y + rect.h, 0},
                          {rect.x + rect.w, rect.y + rect.h, 0}};
  // Starts inside out so the first corner replaces both bounds. All four corners are needed
  // because a rotation can make any of them the extreme one.
  Vec2 lo{1e30f, 1e30f};
  Vec2 hi{-1e30f, -1e30f};
  for (const Vec3& c : corners) {
    const Vec3 p = transform_point(matrix_, c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

GuiItem& Gui::record(GuiItemKind kind, Rect rect, TextAlign align) {
  GuiItem item;
  item.kind = kind;
  item.gui_rect = to_gui(rect);
  const float screen_h = static_cast<float>(engine_->system<Input>().screen_height());
  // The bottom edge in GUI space becomes y in screen space: at height 1080, a rect with y 100 and
  // h 50 gets y = 1080 - 150 = 930.
  item.screen_rect = Rect{item.gui_rect.x, screen_h - (item.gui_rect.y + item.gui_rect.h),
                          item.gui_rect.w, item.gui_rect.h};
  item.color = color_;
  item.font_size = font_size_;
  item.align = align;
  items_.push_back(std::move(item));
  // The reference lasts only until the next record call, which may move the vector's storage, so
  // callers fill in the item at once.
  return items_.back();
}

bool Gui::run_button(GuiItem& item, Rect rect) {
  if (!in_pass_ || !has_press_) return false;
  const std::optional<Vec2> press = to_matrix_space(press_at_);
  // Tests the untransformed rect against the press mapped back through the current matrix, so a
  // press that began elsewhere can't click this button by sliding onto it.
  if (!press || !rect.contains(*press)) return false;
  // The mapped pointer has a value here, since the press was mapped through the same inverse just
  // above.
  const bool over = rect.contains(*to_matrix_space(pointer()));
  item.held = over && engine_->system<Input>().button_held(0);
  // Releasing away from the button gives false, which lets the user cancel a click by dragging off
  // it.
  return over && released_;
}

bool Gui::button(Rect rect, std::string_view text) {
  GuiItem& item = record(GuiItemKind::Button, rect, TextAlign::MiddleCenter);
  item.text = std::string(text);
  return run_button(item, rect);
}

bool Gui::button(Rect rect, Ref<Texture> texture) {
  GuiItem& item = record(GuiItemKind::Button, rect, TextAlign::MiddleCenter);
  item.texture = std::move(texture);
  return run_button(item, rect);
}

void Gui::label(Rect rect, std::string_view text) {
  record(GuiItemKind::Label, rect, TextAlign::UpperLeft).text = std::string(text);
}

void Gui::box(Rect rect, std::string_view text) {
  record(GuiItemKind::Box, rect, TextAlign::UpperCenter).text = std::string(text);
}

void Gui::draw_texture(Rect rect, Ref<Texture> texture) {
  record(GuiItemKind::Texture, rect, TextAlign::MiddleCenter).texture = std::move(texture);
}

}  // namespace pf
