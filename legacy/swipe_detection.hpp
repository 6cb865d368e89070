// Page swipes: swipeDetection slides its own object between x = -20 and 0 by one `change` per
// horizontal swipe; swipeHorizontal scrolls another object (`targ`) while a sideways drag is
// held, within limits, except over one named screen texture (a button row that stays
// clickable). Both read the primary button and the pointer (pixels from the bottom left) once a
// frame.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/ui/screen_elements.hpp"

enum class SwipeKind { None, Left, Right };

// The direction from `from` to `to` at length 1; zero for no movement.
pf::Vec2 swipe_direction(pf::Vec2 from, pf::Vec2 to);
// A swipe from `from` to `to` by its direction: left or right when the normalised direction is
// mostly sideways (|y| < 0.5), else none (vertical swipes, taps).
SwipeKind classify_swipe(pf::Vec2 from, pf::Vec2 to);

class swipeDetection : public pf::Copyable<swipeDetection> {
 public:
  pf::Vec2 firstPressPos;
  pf::Vec2 secondPressPos;
  pf::Vec2 currentSwipe;
  float speed = 0.05f;  // fraction of the way per second of game time
  float weight = 0;
  float change = 50;  // x step per swipe (world units)
  float val = 0;      // target x
  pf::Ref<pf::SceneObject> targ;

  static constexpr float k_min_x = -20;
  static constexpr float k_max_x = 0;

  void Swipe();
  void on_frame() override { Swipe(); }
};

class swipeHorizontal : public pf::Copyable<swipeHorizontal> {
 public:
  pf::Vec2 firstPressPos;
  pf::Vec2 secondPressPos;
  pf::Vec2 currentSwipe;
  float speed = 0.05f;
  float weight = 0;
  float change = 20;
  float val = 0;
  pf::Ref<pf::SceneObject> targ;  // what scrolls
  std::string ObjtoHave;          // the screen texture over which drags do nothing
  float maxLimit = 0;
  float minLimit = 0;
  bool swipingisOn = false;
  bool firstTouch = false;
  float firstTouchPosX = 0;

  void swipingisOut() { swipingisOn = false; }
  void Swipe();
  void on_frame() override { Swipe(); }

 private:
  pf::Ref<pf::ScreenTexture> blocker_;  // ObjtoHave's screen texture, found once
};
