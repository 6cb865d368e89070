// A bounce pad: "Startnow" from its start trigger bounces the player's bike; a second later the
// pad is back in place and the trigger armed for the next pass.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/body2d.hpp"

class Bounceobj : public pf::Copyable<Bounceobj> {
 public:
  pf::Ref<pf::Body2D> Myrigidbody;      // the pad's own body, kept kinematic
  pf::Vec3 Initpos{};                   // world position at the first frame
  pf::Ref<pf::SceneObject> Triggerobj;  // its start trigger, found at the first frame

  Bounceobj();

  void on_start() override;
  void Startnow();
  void Resetpos();
};
