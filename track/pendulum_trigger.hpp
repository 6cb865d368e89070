// The pendulum switch of the trial tracks: once a trial wheel touches one, every pendulum that
// waits for its switch starts swinging, for the rest of the run.
#pragma once

#include "platform/core/component.hpp"

class pendulumTrigger : public pf::Copyable<pendulumTrigger> {
 public:
  inline static bool canMovePend = false;

  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
};
