// The UI system: hit tests in draw order, pointer delivery, clicks, fades and named clicks.
#include "platform/ui/ui_system.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/named_targets.hpp"
#include "platform/ui/animation.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_drawer.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"

namespace pf {
namespace {

// Turns touches and mouse input into presses, releases and clicks on UI elements, and steps
// running fades. Each frame's input goes to press, which hit-tests the draw order from the top and
// records the element and button in presses_; release consumes that record, sends pointer-up and
// may click. The functions in the ui namespace install the systems and map element names to
// pixels. A click by name is queued as a touch in Input, so it takes the same path as a finger.
bool filters_accept(const SceneObject& o, Vec2 px) {
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (const auto* f = dynamic_cast<const UiRaycastFilter*>(c.get()); f && !f->accepts(px))
      return false;
  }
  return true;
}

// Climbs from the hit element, so pressing a label inside a button finds that button. The canvas
// object's own button still counts, but the search never goes past that canvas.
UiButton* nearest_button(SceneObject& element) {
  for (SceneObject* o = &element; o; o = o->parent()) {
    if (UiButton* b = o->get<UiButton>()) return b;
    if (o->get<UiCanvas>()) break;
  }
  return nullptr;
}

// Callbacks may add, remove or destroy components, so they are reached through weak handles.
template <class F>
void each_enabled_component(SceneObject& o, F&& fn) {
  std::vector<Ref<Component>> comps;
  for (const auto& c : o.components()) comps.emplace_back(c.get());
  // State is checked again right before each call, so a component disabled by an earlier handler
  // is skipped.
  for (auto& r : comps)
    if (Component* c = r.get(); c && c->active_and_enabled()) fn(*c);
}

void collect_graphics(SceneObject& o, std::vector<UiGraphic*>& out) {
  // An inactive object hides its whole subtree, whereas a disabled graphic below is left out alone
  // and its children are still visited.
  if (!o.active_in_hierarchy()) return;
  for (UiGraphic* g : o.get_all<UiGraphic>())
    if (g->enabled()) out.push_back(g);
  // A nested canvas is listed by canvases() itself; descending into it here would add its graphics
  // twice.
  for (Transform* child : o.transform().children())
    if (!child->object().get<UiCanvas>()) collect_graphics(child->object(), out);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(&engine) {}

std::vector<UiCanvas*> UiSystem::canvases() {
  std::vector<UiCanvas*> out;
  for (SceneObject* o : engine_->live_objects()) {
    if (!o->active_in_hierarchy() || o->destroy_pending()) continue;
    if (UiCanvas* c = o->get<UiCanvas>(); c && c->enabled()) out.push_back(c);
  }
  // Stability matters: canvases with equal sort_order keep their live_objects order.
  std::stable_sort(out.begin(), out.end(), [](const UiCanvas* a, const UiCanvas* b) {
    return a->sort_order < b->sort_order;
  });
  return out;
}

std::vector<UiGraphic*> UiSystem::draw_order() {
  std::vector<UiGraphic*> out;
  for (UiCanvas* c : canvases()) collect_graphics(c->object(), out);
  return out;
}

SceneObject* UiSystem::element_at(Vec2 px) {
  const std::vector<UiGraphic*> order = draw_order();
  // Walked backwards because the last graphic drawn is on top. One refused by a filter lets the
  // search continue to what lies below.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    UiGraphic* g = *it;
    if (!g->raycast_target || !g->screen_rect().contains(px)) continue;
    if (filters_accept(g->object(), px)) return &g->object();
  }
  return nullptr;
}

void UiSystem::press(int pointer, Vec2 px) {
  release(pointer, px, true);  // a pointer that somehow never ended lets go quietly first
  SceneObject* element = element_at(px);
  // No record is kept for a press on nothing, so sliding onto a button and lifting there does not
  // click it.
  if (!element) return;
  UiButton* button = nearest_button(*element);
  presses_.push_back({pointer, Ref<SceneObject>(element), Ref<UiButton>(button)});
  // Counted per pointer: with two fingers on one button, lifting the first leaves the count at 1.
  if (button) ++button->press_count_;
  each_enabled_component(*element, [](Component& c) { c.on_pointer_down(); });
}

void UiSystem::release(int pointer, Vec2 px, bool cancelled) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [pointer](const Press& p) { return p.pointer == pointer; });
  if (it == presses_.end()) return;
  // Copied and erased before any handler runs, because a handler that changes presses_ would
  // invalidate the iterator.
  const Press p = *it;
  presses_.erase(it);
  if (UiButton* b = p.button.get()) b->press_count_ = std::max(0, b->press_count_ - 1);
  // Pointer-up goes to the element that was pressed, wherever the pointer is now, and also on a
  // cancel.
  if (SceneObject* element = p.element.get(); element && element->active_in_hierarchy())
    each_enabled_component(*element, [](Component& c) { c.on_pointer_up(); });
  if (cancelled) return;
  UiButton* button = p.button.get();  // pointer-up handlers may have destroyed it
  if (!button) return;
  // Buttons are compared, not elements: pressing a button's label and lifting over its image still
  // clicks.
  SceneObject* over = element_at(px);
  if (over && nearest_button(*over) == button) button->click();
}

void UiSystem::before_frame_callbacks() {
  Input& in = engine_->system<Input>();
  const std::vector<Touch> touches = in.touches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began:
        press(t.finger, t.position);
        break;
      case TouchPhase::Ended:
        release(t.finger, t.position, false);
        break;
      case TouchPhase::Cancelled:
        release(t.finger, t.position, true);
        break;
      default:
        break;
    }
  }
  if (touches.empty()) {
    // Two separate checks, so a press and release within one frame both get through, in that
    // order.
    if (in.button_pressed(0)) press(k_mouse_pointer, in.pointer());
    if (in.button_released(0)) release(k_mouse_pointer, in.pointer(), false);
  }
}

void UiSystem::track_fade(UiGraphic& graphic) {
  fading_.emplace_back(&graphic);
}

void UiSystem::update(float dt) {
  const float real_dt = engine_->unscaled_delta();
  const uint64_t frame = engine_->frame();
  // The predicate does the stepping itself: each live graphic advances once, and destroyed or
  // finished ones leave the list.
  std::erase_if(fading_, [&](const Ref<UiGraphic>& r) {
    UiGraphic* g = r.get();
    return !g || !g->advance_fades(dt, real_dt, frame);
  });
}

namespace ui {

void install() {
  Engine& e = Engine::current();
  e.system<UiSystem>();
  e.system<Gui>();
  e.system<ClipPlayer>();
  install_drawing(e);
  install_element_target_resolver();
}

Ref<SceneObject> find_element(std::string_view name) {
  // With duplicate names, the first match in live_objects order wins.
  for (SceneObject* o : Engine::current().live_objects())
    if (o->name() == name && o->active_in_hierarchy() && !o->destroy_pending() &&
        o->get<UiRect>() && canvas_of(*o))
      return Ref<SceneObject>(o);
  return {};
}

std::optional<Vec2> element_center(std::string_view name) {
  if (Ref<SceneObject> o = find_element(name)) return screen_rect_of(*o).center();
  // Screen textures and texts are pressed where they show, too.
  for (ScreenElement* e : screen_elements_in_draw_order())
    if (e->object().name() == name) return e->screen_rect().center();
  return std::nullopt;
}

bool click(std::string_view object_name) {
  const std::optional<Vec2> px = element_center(object_name);
  if (!px) {
    log::warn("ui: no active UI element named '" + std::string(object_name) + "' to click");
    return false;
  }
  Input& in = Engine::current().system<Input>();
  // Takes the lowest free finger, so a touch in progress is not disturbed: with 0 in use, it picks
  // 1.
  int finger = 0;
  while (in.finger_in_use(finger)) ++finger;
  // Queued together, the lift waits a frame behind the press (Input's rule).
  in.touch_down(finger, *px);
  in.touch_up(finger);
  // True means the touch was queued. It lands on whatever is topmost at that pixel, which may be
  // another element covering the named one.
  return true;
}

TargetResolver target_resolver(TargetResolver fallback) {
  return [fallback = std::move(fallback)](std::string_view name) -> std::optional<Vec2> {
    if (std::optional<Vec2> px = element_center(name)) return px;
    // A screen texture or text switched off is pressed once it shows, never through a camera.
    if (Ref<SceneObject> o = SceneObject::find(name); o && o->get<ScreenElement>())
      return std::nullopt;
    // Reached just for names that are neither a showing UI element nor a screen element; an empty
    // fallback gives no target.
    return fallback ? fallback(name) : std::nullopt;
  };
}

void install_element_target_resolver() {
  Engine::current().system<Input>().set_target_resolver(target_resolver(named_target_pixel));
}

}  // namespace ui
}  // namespace pf
