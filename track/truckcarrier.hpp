// A truck that the player's bike rides onto: the rear gate closes behind it, the truck drives
// to its target a fixed step per frame carrying the bike, and there opens its front gate and
// hands the bike back.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"

class truckCarrier : public pf::Copyable<truckCarrier> {
 public:
  pf::Ref<pf::SceneObject> MoveObj;    // the truck
  pf::Ref<pf::SceneObject> targetObj;  // the truck stops once past its x
  pf::Ref<pf::SceneObject> backGate, frontGate;
  float posToIncrease = 0;                   // m the gates travel up (rear) and down (front)
  bool collidedOnce = false;                 // a bike has boarded
  pf::Ref<pf::SceneObject> targetReference;  // the wheel that boarded
  bool canMove = false;
  int count = 0;  // frames since the rear gate closed
  bool frontGateOpen = false;

  static constexpr float k_step = 0.1f;  // m the truck drives per frame, whatever the frame time
  static constexpr int k_still_frames = 60;

  truckCarrier();
  void on_frame() override;
  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;
  pf::Routine delaytoMove();

 private:
  // The bike the truck took on, whatever became of the wheel since.
  pf::Fresh<pf::Ref<pf::SceneObject>> carried_;
};
