// UI controls: click delivery, the scroll bar's value and handle placement, and the dragged
// list.
#include "platform/ui/ui_controls.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input.hpp"
#include "platform/math/scalar.hpp"

namespace pf {

bool UiButton::click() {
  if (!interactable || !active_and_enabled()) return false;
  clicked.raise();
  return true;
}

void UiScrollBar::set_value(float v) {
  // Compared after clamping, so setting 1.5 on a bar already at 1 raises nothing. The handle is
  // placed before listeners hear of the change.
  const float before = value_;
  set_value_quietly(v);
  if (value_ != before) changed.raise(value_);
}

void UiScrollBar::set_value_quietly(float v) {
  value_ = clamp01(v);
  place_handle();
}

// Changing the size moves the handle but leaves the value alone, so changed is not raised.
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
    // Mirrors the span for the reversed directions, swapping its ends so lo stays below hi: value
    // 0 with size 0.2 gives 0.8 to 1.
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
  // Any size or position left on the rect would add to the anchors; zeroed, the handle fills
  // exactly its share.
  h->size = {0, 0};
  h->position = {0, 0};
}

float UiScrollView::range() const {
  const UiRect* view = object().get<UiRect>();
  const UiRect* list = content.get();
  if (!view || !list) return 0;
  // A list 900 high in a view 400 high can scroll 500. A list shorter than its view gets 0, which
  // pins it to the top.
  return std::max(0.0f, list->local_rect().size().y - view->local_rect().size().y);
}

float UiScrollView::scrolled() const {
  return content ? content->position.y : 0;
}

void UiScrollView::scroll_to(float units) {
  if (UiRect* list = content.get()) list->position.y = std::clamp(units, 0.0f, range());
  // Has to follow the move, because visibility is judged from where the items are now.
  place_items();
}

void UiScrollView::on_frame() {
  const UiRect* view = object().get<UiRect>();
  if (!view || !content) return;
  const Vec2 at = input::pointer();
  if (input::button_pressed(0) && view->screen_rect().contains(at)) {
    *dragging_ = true;
    *last_y_ = at.y;
  }
  // A drag goes on when the pointer leaves the view and ends only with the button's release or
  // on_disable.
  if (!*dragging_) return;
  if (!input::button_held(0)) {
    *dragging_ = false;
    return;
  }
  // Screen pixels per canvas unit: a view 400 units high shown over 800 pixels gives 2, so a 30
  // pixel drag scrolls 15 units. The floor of 1 avoids dividing by a zero height.
  const float scale = view->screen_rect().size().y / std::max(view->local_rect().size().y, 1.0f);
  // Dragging up moves the list up: further down its rows.
  scroll_to(scrolled() + (at.y - *last_y_) / scale);
  *last_y_ = at.y;
}

void UiScrollView::place_items() {
  const UiRect* view = object().get<UiRect>();
  UiRect* list = content.get();
  if (!view || !list) return;
  const Rect box = view->screen_rect();
  constexpr float k_slack_px = 0.5f;
  for (Transform* child : list->transform().children()) {
    const UiRect* item = child->object().get<UiRect>();
    if (!item) continue;
    const Rect r = item->screen_rect();
    // The half pixel of slack keeps rounding from hiding a row that sits exactly on the view's
    // edge. Only the vertical extent is compared.
    const bool inside = r.ymin() >= box.ymin() - k_slack_px && r.ymax() <= box.ymax() + k_slack_px;
    // Compares the child's own switch, not its state in the hierarchy, and calls set_active only
    // when the answer changes.
    if (child->object().active_self() != inside) child->object().set_active(inside);
  }
}

}  // namespace pf
