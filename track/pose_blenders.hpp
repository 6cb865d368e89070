// Pieces that close in on a target pose once a wheel has touched them: one that keeps closing in
// for good, and one that moves its parent for a few seconds and stops where it is. Both serve
// either bike.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"

class AngleRotateTrigger : public pf::Copyable<AngleRotateTrigger> {
 public:
  pf::Ref<pf::SceneObject> objectToMove;
  pf::Ref<pf::Transform> targetObj;  // the pose to reach
  float delay = 0;                   // s from the touch to the first step
  float duration = 1;                // approach rate: the share of the way covered per second
  bool canRotate = false;

  AngleRotateTrigger();
  void on_frame() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) override;
  pf::Routine delaytoRotate();
};

class circleComponent1 : public pf::Copyable<circleComponent1> {
 public:
  pf::Ref<pf::Transform> targetObj;
  float delay = 0;     // s from the touch to the start, and the window is delay + 3 s long
  float duration = 1;  // approach rate of the parent, per second
  float speed = 0.6f;  // approach rate of rotate(), per second
  bool canRotate = false;

  circleComponent1();
  void on_frame() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;
  pf::Routine delaytoRotate();
  // One step of the piece itself towards targetObj, at `speed` per second of the frame.
  void rotate();
};

namespace track {
// Moves `t` towards `goal`'s world pose by the share `fraction` of the way (1 at most): its
// position along the straight line, its rotation along the shortest arc.
void blend_towards(pf::Transform& t, const pf::Transform& goal, float fraction);
}  // namespace track
