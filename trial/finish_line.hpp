// FinishLine: the level end as a plain trigger. The first bike part to enter it ends the ride:
// the controls stop, the countdown freezes, and the level object plays its finish clip.
#pragma once

#include "platform/core/component.hpp"

class FinishLine : public pf::Copyable<FinishLine> {
 public:
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
};
