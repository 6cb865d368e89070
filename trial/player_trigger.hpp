// PlayerTrigger: on the wheel-collider bike's rider's head; a hit shows the reset button and
// switches the bike's drive off.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics3d/physics3d.hpp"

class PlayerTrigger : public pf::Copyable<PlayerTrigger> {
 public:
  pf::Ref<pf::SceneObject> resetButton;
  pf::Ref<pf::SceneObject> BikeRef;

  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& c) override;
};
