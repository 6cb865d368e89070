// UI controls: a button that reports clicks and a scroll bar with a value.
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

}  // namespace pf
