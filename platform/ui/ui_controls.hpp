// UI controls: a button that reports clicks, a scroll bar with a value and a dragged list.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_layout.hpp"

namespace pf {

// A click is a press and a release over the same button (its own element or any element below
// it in the tree, such as its label); it is delivered on the release, in the pointer pass before
// frame callbacks. Listeners are added at run time and are not copied with the component (they
// usually capture the component that added them).
class UiButton : public Copyable<UiButton> {
 public:
  bool interactable = true;
  Fresh<Event<>> clicked;
  // Shown on the button's own image instead of its sprite while the button is held down.
  Ref<Sprite> pressed_sprite;

  // Held down by a pointer that went down on it (for the drawer's pressed look).
  bool pressed() const { return press_count_ > 0; }
  // Raises clicked when the button is interactable, active and enabled; false otherwise.
  bool click();

 private:
  friend class UiSystem;
  Fresh<int> press_count_ = 0;
};

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value 0..1 with a handle covering `size` of the track. When a handle is set, its anchors are
// kept in step with value and size (the handle's UiRect stretches over its share of the track).
class UiScrollBar : public Copyable<UiScrollBar> {
 public:
  ScrollDirection direction = ScrollDirection::LeftToRight;
  Ref<UiRect> handle;
  Fresh<Event<float>> changed;  // the new value; listeners are not copied

  float value() const { return value_; }
  // Clamped to 0..1; raises changed when the value moves.
  void set_value(float v);
  // Sets the value without raising changed.
  void set_value_quietly(float v);
  float size() const { return size_; }
  // Share of the track the handle covers, clamped to 0..1.
  void set_size(float s);

  void on_enable() override { place_handle(); }

 private:
  void place_handle();
  float value_ = 0;
  float size_ = 0.2f;
};

// A list dragged up and down inside this element: a press on the element's rect (on an item of
// the list too) and a vertical drag move `content` (a UiRect anchored at the top of this element)
// by the pointer's movement, from its top row (position 0) down to its last (content height minus
// view height). The list draws no further than the view: each direct child of `content` shows
// only while its rect lies inside this element's. A disabled scroll view stops dragging and keeps
// the list where it is.
class UiScrollView : public Copyable<UiScrollView> {
 public:
  Ref<UiRect> content;

  void on_start() override { place_items(); }
  void on_frame() override;
  void on_disable() override { *dragging_ = false; }

  // How far the list is scrolled down, canvas units (0 at the top).
  float scrolled() const;
  // Scrolls to `units` (clamped to the list's range) and shows the items in view.
  void scroll_to(float units);

 private:
  void place_items();
  float range() const;

  Fresh<bool> dragging_ = false;
  Fresh<float> last_y_ = 0;  // pointer y of the last frame, pixels
};

}  // namespace pf
