// The rider's pose: an animator value that picks the rider's animation and a push on the
// current player bike's 3D hips that makes the body lean. Bikes ask for a pose each physics step.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/animator.hpp"

class CharController : public pf::Copyable<CharController> {
 public:
  inline static pf::Ref<CharController> obj;  // the rider controller set up last

  pf::Ref<pf::Animator> anim;
  int currentPose = -1;  // -1 reset, 0 normal, 1 forward, 2 back, 3 ride

  void on_start() override;

  void LeanNormal();
  void LeanForward();
  void LeanBackWard();
  void RidePose() { set_pose(3); }
  void ResetAnim() { set_pose(-1); }

 private:
  // Pushes the player's hips, then sets the pose; nothing at all without a player bike.
  void lean(pf::Vec3 force, int pose);
  void set_pose(int pose);
};
