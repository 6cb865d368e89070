// Two simpler follow scripts for scenes: a fixed-offset follow and a damped follow of the object
// tagged "Player".
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

// Keeps the direction it starts at from its target, `dist` away, closing half the gap a frame.
class RCamFollow : public pf::Copyable<RCamFollow> {
 public:
  pf::Ref<pf::Transform> Target;
  pf::Vec3 dir{};
  float dist = 5;  // m

  void on_start() override;
  void on_frame() override;
};

class SmoothFollow2 : public pf::Copyable<SmoothFollow2> {
 public:
  pf::Ref<pf::Transform> target;  // found by the tag "Player" when unset
  float distance = 3;             // m behind (or ahead of) the target
  float height = 3;               // m above it
  float damping = 5;              // per second
  bool smoothRotation = true;
  bool followBehind = true;
  float rotationDamping = 10;  // per second

  void on_frame() override;
};
