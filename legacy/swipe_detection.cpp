// Page swipes: sideways swipes step or scroll an object, gliding each frame.
#include "legacy/swipe_detection.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/screen_elements.hpp"

pf::Vec2 swipe_direction(pf::Vec2 from, pf::Vec2 to) {
  const pf::Vec2 d = to - from;
  return d == pf::Vec2{} ? d : pf::normalized(d);
}

SwipeKind classify_swipe(pf::Vec2 from, pf::Vec2 to) {
  const pf::Vec2 n = swipe_direction(from, to);
  if (n.y <= -0.5f || n.y >= 0.5f) return SwipeKind::None;
  if (n.x < 0) return SwipeKind::Left;
  if (n.x > 0) return SwipeKind::Right;
  return SwipeKind::None;
}

namespace {

// The new target x for a swipe, or `current` when it is no sideways swipe.
float step_for(SwipeKind k, float x, float change, float current) {
  if (k == SwipeKind::Left) return x - change;
  if (k == SwipeKind::Right) return x + change;
  return current;
}

}  // namespace

void swipeDetection::Swipe() {
  const pf::Input& in = pf::input::system();
  if (in.button_pressed(0)) firstPressPos = in.pointer();
  pf::Transform& t = transform();
  if (in.button_released(0)) {
    secondPressPos = in.pointer();
    currentSwipe = swipe_direction(firstPressPos, secondPressPos);
    val = step_for(classify_swipe(firstPressPos, secondPressPos), t.position().x, change, val);
  }
  pf::Vec3 p = t.position();
  if (p.x >= k_min_x && p.x <= k_max_x) {
    // A glide that would cross a bound stops on it: otherwise the object would sit beyond the
    // bound every other frame and visibly shake there.
    p = pf::lerp(p, {val, p.y, p.z}, pf::time::delta() * speed);
    p.x = std::clamp(p.x, k_min_x, k_max_x);
    t.set_position(p);
  } else {
    p.x = p.x > k_max_x ? k_max_x : k_min_x;
    t.set_position(p);
  }
}

void swipeHorizontal::Swipe() {
  // Without the object to move or the element that blocks, there is nothing to swipe.
  if (!targ || ObjtoHave.empty()) return;
  if (!blocker_) {
    pf::Ref<pf::SceneObject> blocker = pf::SceneObject::find(ObjtoHave);
    if (blocker) blocker_ = blocker->get<pf::ScreenTexture>();
  }
  const pf::ScreenTexture* element = blocker_.get();
  if (!element) return;

  const pf::Input& in = pf::input::system();
  const pf::Vec2 mouse = in.pointer();
  if (in.button_pressed(0)) firstPressPos = mouse;
  if (in.button_held(0)) {
    if (!firstTouch) {
      firstTouch = true;
      firstTouchPosX = firstPressPos.x;
    }
    pf::log::debug("POSES" + std::to_string(firstPressPos.x) + "  " +
                   std::to_string(firstTouchPosX));
    swipingisOn = !element->screen_rect().contains(mouse);
  }
  if (in.button_released(0)) {
    swipingisOn = false;
    firstTouch = false;
    secondPressPos = mouse;
    currentSwipe = swipe_direction(firstPressPos, secondPressPos);
    val = step_for(classify_swipe(firstPressPos, secondPressPos), transform().position().x, change,
                   val);
  }
  if (!swipingisOn) return;
  pf::log::debug("loop");
  pf::Transform& tt = targ->transform();
  const pf::Vec3 p = tt.position();
  val = step_for(classify_swipe(firstPressPos, mouse), p.x, change, val);
  const float dt = pf::time::delta();
  if (p.x >= maxLimit) {
    pf::log::debug("x>=" + std::to_string(maxLimit));
    tt.set_position(pf::lerp(p, {maxLimit - 0.05f, p.y, p.z}, dt * 0.5f));
  } else if (p.x <= minLimit) {
    pf::log::debug("x<=" + std::to_string(minLimit));
    swipingisOn = false;
    tt.set_position({minLimit + 0.05f, p.y, p.z});
  } else {
    pf::log::debug("else all");
    tt.set_position(pf::lerp(p, {val, p.y, p.z}, dt * speed));
  }
}
