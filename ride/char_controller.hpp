// The rider's pose switch: the drive step asks for a pose each physics step. This keeps the pose
// and the animator's "CharPoseNo"; the hip pushes of each pose come with the full rider
// controller.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/animator.hpp"

class CharController : public pf::Copyable<CharController> {
 public:
  inline static pf::Ref<CharController> obj;

  pf::Ref<pf::Animator> anim;
  int currentPose = -1;  // -1 reset, 0 normal, 1 forward, 2 back, 3 ride

  void on_start() override {
    anim = object().get<pf::Animator>();
    obj = this;
  }

  void LeanNormal() { set_pose(0); }
  void LeanForward() { set_pose(1); }
  void LeanBackWard() { set_pose(2); }
  void RidePose() { set_pose(3); }
  void ResetAnim() { set_pose(-1); }

 private:
  void set_pose(int pose) {
    currentPose = pose;
    if (anim) anim->set_int("CharPoseNo", pose);
  }
};
