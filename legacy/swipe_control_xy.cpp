// SwipeControlXY: drags, flicks and taps to whole-numbered values, eased in real time.
#include "legacy/swipe_control_xy.hpp"

#include <optional>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/math/scalar.hpp"
#include "platform/ui/gui.hpp"

// Each physics step reads the mouse, then the touches, and finally eases the displayed smoothValue
// towards the settled currentValue. A press inside activeArea latches its pointer; the drag then
// moves smoothValue directly, and the release picks the new currentValue, from the recent motion
// or, for a mouse release near its press, from the edge rects. Pointer positions pass through the
// inverse of matrix before they meet the rects. The touched flag holds easing off while a pointer
// is followed, and canClickable is one flag shared by all instances.
bool SwipeControlXY::canClickable = false;

namespace {

constexpr float k_overdrag = 0.12f;  // steps past either end a drag may reach
constexpr float k_smooth_time_s = 0.3f;
constexpr float k_tap_distance_sq = 25;  // under 5 matrix-space pixels a release is a tap

// Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
float round_even(float v) {
  return static_cast<float>(pf::round_half_even(v));
}

// Steps per pixel; an axis without a spacing does not follow the pointer.
float factor_of(float spacing) {
  return spacing == 0 ? 0.0f : 1.0f / spacing;
}

// The GUI position of a platform pixel (from the bottom left).
pf::Vec3 to_gui(pf::Vec2 px) {
  return {px.x, static_cast<float>(pf::input::screen_height()) - px.y, 0};
}

}  // namespace

SwipeControlXY::SwipeControlXY() {
  expose("Setup", &SwipeControlXY::Setup);
}

void SwipeControlXY::Setup() {
  partFactor = {factor_of(pxDistBetweenValues.x), factor_of(pxDistBetweenValues.y)};
  smoothValue = {round_even(currentValue.x), round_even(currentValue.y)};
  currentValue = startValue;
  if (leftEdgeRectForClickSwitch == pf::Rect{}) CalculateEdgeRectsFromActiveArea(activeArea);
  // An all-zero matrix has no inverse, so map_pointer would refuse every position; identity
  // replaces it.
  bool zero = true;
  for (float v : matrix.m) zero = zero && v == 0;
  if (zero) matrix = pf::Mat4::identity();
}

void SwipeControlXY::CalculateEdgeRectsFromActiveArea(pf::Rect r) {
  leftEdgeRectForClickSwitch = {r.x, r.y, r.w * 0.5f, r.h};
  rightEdgeRectForClickSwitch = {r.x + r.w * 0.5f, r.y, r.w * 0.5f, r.h};
}

void SwipeControlXY::SetEdgeRects(pf::Rect left, pf::Rect right) {
  leftEdgeRectForClickSwitch = left;
  rightEdgeRectForClickSwitch = right;
}

float SwipeControlXY::GetAvgValue(const float* values, int count) {
  if (count <= 0) return 0;
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += values[i];
  return count == 5 ? sum * 0.2f : sum / static_cast<float>(count);
}

void SwipeControlXY::on_start() {
  if (clickEdgeToSwitch && !allowInput)
    pf::log::warn(
        "You have enabled clickEdgeToSwitch, but it will not work because allowInput is "
        "disabled!");
  if (pxDistBetweenValues.x == 0 && pxDistBetweenValues.y == 0)
    pf::log::warn("pxDistBetweenValues is zero - you won't be able to swipe with this setting...");
  // Setup is called by the name exposed in the constructor, and after a delay, so values put on
  // the control in the meantime are the ones it reads.
  if (!skipAutoSetup) call_later("Setup", 0.2f);
}

// The first four members are references, so release_axis writes straight into this control's
// fields; offset and max are copies.
SwipeControlXY::Axis SwipeControlXY::axis_x() {
  return {currentValue.x,   smoothValue.x,      xVelocity,
          prevSmoothValueX, smoothDragOffset.x, maxValue.x};
}

SwipeControlXY::Axis SwipeControlXY::axis_y() {
  return {currentValue.y,   smoothValue.y,      yVelocity,
          prevSmoothValueY, smoothDragOffset.y, maxValue.y};
}

bool SwipeControlXY::map_pointer(pf::Vec2 gui_px) {
  // Without an inverse, pos and tPos keep their previous values and the caller skips the pointer.
  const std::optional<pf::Mat4> inv = pf::try_inverse(matrix);
  if (!inv) return false;
  pos = {gui_px.x, gui_px.y, 0};
  tPos = pf::to_vec2(pf::transform_point(*inv, pos));
  return true;
}

void SwipeControlXY::begin_drag() {
  // Adding the press position here and subtracting the pointer in drag() makes the value rise as
  // the pointer moves left. At 200 pixels per step, a press at x 300 on value 2 stores 3.5; moving
  // to x 200 gives 2.5.
  smoothStartPos = smoothValue + pf::scale(tPos, partFactor);
  prevSmoothValueX.fill(smoothValue.x);
  prevSmoothValueY.fill(smoothValue.y);
}

void SwipeControlXY::drag() {
  smoothValue = smoothStartPos - pf::scale(tPos, partFactor);
  auto clamp = [](float v, float max) {
    if (v < -k_overdrag) return -k_overdrag;
    if (v > max + k_overdrag) return max + k_overdrag;
    return v;
  };
  smoothValue = {clamp(smoothValue.x, maxValue.x), clamp(smoothValue.y, maxValue.y)};
}

// With smooth 2.6, average 2.4 and current 2, the projection is 2.8; that is 0.8 away, past an
// offset of 0.2, so current becomes 3. Within the offset current stays, and easing brings the
// display back to it.
void SwipeControlXY::release_axis(Axis a) {
  const float avg = GetAvgValue(a.history);
  const float projected = a.smooth + (a.smooth - avg);  // carried on by the recent drag speed
  const float off = a.current - projected;
  if (off > a.offset || off < -a.offset) {
    a.current = round_even(projected);
    a.velocity = a.smooth - avg;
    if (a.current > a.max) {
      a.current = a.max;
    } else if (a.current < 0) {
      a.current = 0;
    }
  }
}

void SwipeControlXY::release() {
  release_axis(axis_x());
  release_axis(axis_y());
}

void SwipeControlXY::tap() {
  if (!clickEdgeToSwitch) return;
  if (leftEdgeRectForClickSwitch.contains(tPos)) {
    currentValue.x -= 1;
    if (currentValue.x < 0) currentValue.x = 0;
  } else if (rightEdgeRectForClickSwitch.contains(tPos)) {
    currentValue.x += 1;
    if (currentValue.x > maxValue.x) currentValue.x = maxValue.x;
  }
}

void SwipeControlXY::record_sample() {
  // Shifts from the oldest slot down; going upwards would copy the newest sample over the whole
  // history.
  for (size_t i = prevSmoothValueX.size() - 1; i > 0; --i) {
    prevSmoothValueX[i] = prevSmoothValueX[i - 1];
    prevSmoothValueY[i] = prevSmoothValueY[i - 1];
  }
  prevSmoothValueX[0] = smoothValue.x;
  prevSmoothValueY[0] = smoothValue.y;
}

void SwipeControlXY::mouse_path() {
  pf::Input& in = pf::input::system();
  const bool pressed = in.step_button_pressed(0);
  const bool released = in.step_button_released(0);
  // With the button idle nothing is touched, so canClickable keeps the last release's answer until
  // a later press.
  if (!in.button_held(0) && !released) return;
  const pf::Vec3 gui = to_gui(in.pointer());
  if (!map_pointer({gui.x, gui.y})) return;
  canClickable = false;
  if (!tempBol) {
    tempBol = true;
    tempMove = pos;
  }
  if (pressed && activeArea.contains(tPos)) mouseStartArea = 1;
  // The latch is set only by a press inside the area, so a drag that enters from outside is not
  // followed, while one that leaves the area still is.
  if (mouseStartArea != 1) {
    if (released) {
      // Nothing is followed, but a press and release at one spot is still a click.
      tempBol = false;
      canClickable = pf::length_sq(tempMove - pos) < 1e-10f;
    }
    return;
  }
  touched = true;
  if (pressed) {
    mStartPos = tPos;
    begin_drag();
  }
  drag();
  if (released) {
    tempBol = false;
    canClickable = pf::length_sq(tempMove - pos) < 1e-10f;
    pf::log::debug("tempMove" + pf::to_string(tempMove) + " & pos" + pf::to_string(pos) +
                   "canClickable:" + (canClickable ? "True" : "False"));
    // Compared as squares in matrix space: a move of 3 by 4 pixels gives exactly 25 and already
    // counts as a drag.
    if (pf::length_sq(tPos - mStartPos) < k_tap_distance_sq) {
      tap();
    } else {
      release();
    }
    mouseStartArea = 0;
  }
  // Recorded after release(), so the average used there holds earlier positions only and its
  // distance from smoothValue measures the motion.
  record_sample();
}

void SwipeControlXY::touch_path() {
  for (const pf::StepTouch& t : pf::input::step_touches()) {
    // The touch that drives the primary button is the mouse path's already: followed twice, its
    // release rule would undo the tap rule of the same release. Ids without a slot are not
    // followed (they would index past the table).
    if (t.primary || t.finger < 0 || t.finger >= k_fingers) continue;
    int& slot = fingerStartArea[static_cast<size_t>(t.finger)];
    if (!map_pointer(pf::to_vec2(to_gui(t.position)))) continue;
    pf::log::debug(pf::to_string(tPos) + " inside (" + std::to_string(activeArea.x) + ", " +
                   std::to_string(activeArea.y) + ", " + std::to_string(activeArea.w) + ", " +
                   std::to_string(activeArea.h) + ")?");
    if (t.began && activeArea.contains(tPos)) {
      slot = 1;
      pf::log::debug("hit!");
    }
    if (slot == 1) {
      touched = true;
      if (t.began) begin_drag();
      drag();
      if (t.ended) release();
      record_sample();
    }
    // A cancelled touch frees its slot without release(), so currentValue stays and the display
    // eases back to it.
    if (t.ended || t.cancelled) slot = 0;
  }
}

void SwipeControlXY::ease() {
  const float now = static_cast<float>(pf::time::real_now());
  if (!touched) {
    smoothValue.x = pf::smooth_damp(smoothValue.x, currentValue.x, xVelocity, k_smooth_time_s,
                                    maxSpeed.x, now - realtimeStamp);
    smoothValue.y = pf::smooth_damp(smoothValue.y, currentValue.y, yVelocity, k_smooth_time_s,
                                    maxSpeed.y, now - realtimeStamp);
  }
  // Stamped during a drag too; otherwise the first eased step after it would span the whole drag
  // time.
  realtimeStamp = now;
}

void SwipeControlXY::on_physics_step() {
  if (!controlEnabled) return;
  // Cleared before input is read and tested in ease(), so easing resumes on the first step that
  // follows no pointer.
  touched = false;
  if (allowInput) {
    mouse_path();
    touch_path();
  }
  ease();
}

void SwipeControlXY::on_gui(pf::Gui& gui) {
  if (!debug) return;
  if (pf::input::touch_count() > 0) {
    const pf::Vec2 p = pf::input::touch(0).position;
    gui.label({p.x + 15, static_cast<float>(pf::input::screen_height()) - p.y - 60, 200, 100},
              "pos : " + pf::to_string(pos) + "\ntPos: " + pf::to_string(tPos));
  }
  // Set after the label, which is placed in plain GUI pixels; activeArea lives in matrix space.
  gui.set_matrix(matrix);
  gui.box(activeArea, "");
}
