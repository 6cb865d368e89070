// SmoothFollowCs: the trial mode's damped chase camera. It trails the player at a distance and a
// height, turning with it, and eases out to long views when the scene asks. At a level's start it
// also decides whether the intro flight plays: not on a restart from a save point. In the 2D
// level scenes it stays idle.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"

class SmoothFollowCs : public pf::Copyable<SmoothFollowCs> {
 public:
  // The yaw offset added to the player's heading, degrees; eased by the view modes and carried
  // from one scene to the next.
  inline static float angle = 20;
  inline static pf::Ref<SmoothFollowCs> mee;

  static void reset_statics() {
    angle = 20;
    mee = {};
  }

  pf::Ref<pf::SceneObject> player;
  float distance = 1;  // m behind the player, eased toward the view mode's
  float height = 2;    // m above the player
  float heightDamping = 2;
  float rotationDamping = 3;
  bool Islongview = false, Islongview2 = false, Islongview3 = false;

  // Whether this level start plays the intro flight (Introcam::isskiped). Made once per level by
  // whichever asks first, this camera's first frame or the flight's, so their order does not
  // matter; the editor and tutorial scenes decide for themselves.
  void decide_intro();

  // The view mode's distance and yaw targets and easing rate (per second).
  struct ViewTarget {
    float distance = 0, angle = 0, rate = 0;
  };
  ViewTarget view_target() const;

  void on_create() override;
  void on_start() override;
  void on_late_frame() override;

 private:
  void follow(float dt);

  pf::Fresh<float> Fardistance = 0, Normaldistance = 0;
  pf::Fresh<bool> idle_ = false;  // a 2D level's controller was there at the first frame
  pf::Fresh<bool> decided_ = false;
};
