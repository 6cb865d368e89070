// The rider's pose table.
#include "ride/char_controller.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/physics3d/body3d.hpp"
#include "ride/rbike.hpp"

void CharController::on_start() {
  anim = object().get<pf::Animator>();
  obj = this;
}

void CharController::LeanNormal() {
  lean({0, 90, 0}, 0);
}

void CharController::LeanForward() {
  lean({0, 400, 0}, 1);
}

void CharController::LeanBackWard() {
  lean({-300, 300, 0}, 2);
}

// Without a player bike the pose keeps its last value; a bike without hips, or without a 3D body
// on them, still changes pose, only unpushed.
void CharController::lean(pf::Vec3 force, int pose) {
  if (!RBike::obj) return;
  if (RBike::obj->Hipp)
    if (auto* hips = RBike::obj->Hipp->get<pf::Body3D>()) hips->add_force(force);
  set_pose(pose);
}

// RidePose and ResetAnim come straight here, so they work without a player bike.
void CharController::set_pose(int pose) {
  currentPose = pose;
  if (anim) anim->set_int("CharPoseNo", pose);
}
