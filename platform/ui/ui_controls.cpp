// UI controls: click delivery and the scroll bar's value and handle placement.
#include "platform/ui/ui_controls.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"

namespace pf {

bool UiButton::click() {
  if (!interactable || !active_and_enabled()) return false;
  clicked.raise();
  return true;
}

void UiScrollBar::set_value(float v) {
  const float before = value_;
  set_value_quietly(v);
  if (value_ != before) changed.raise(value_);
}

void UiScrollBar::set_value_quietly(float v) {
  value_ = clamp01(v);
  place_handle();
}

void UiScrollBar::set_size(float s) {
  size_ = clamp01(s);
  place_handle();
}

void UiScrollBar::place_handle() {
  UiRect* h = handle.get();
  if (!h) return;
  // The handle travels over the part of the track it does not cover.
  const float start = value_ * (1 - size_);
  float lo = start;
  float hi = start + size_;
  if (direction == ScrollDirection::RightToLeft || direction == ScrollDirection::TopToBottom) {
    lo = 1 - (start + size_);
    hi = 1 - start;
  }
  const bool horizontal =
      direction == ScrollDirection::LeftToRight || direction == ScrollDirection::RightToLeft;
  if (horizontal) {
    h->anchor_min = {lo, 0};
    h->anchor_max = {hi, 1};
  } else {
    h->anchor_min = {0, lo};
    h->anchor_max = {1, hi};
  }
  h->size = {0, 0};
  h->position = {0, 0};
}

}  // namespace pf
