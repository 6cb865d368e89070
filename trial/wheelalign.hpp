// wheelalign: keeps a wheel visual of the wheel-collider bike on its collider and spins it with
// the wheel, for a visual modelled with its axle along its own x; whatever its collider runs
// into is taken along as its child.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/physics3d/wheel3d.hpp"

class wheelalign : public pf::Copyable<wheelalign> {
 public:
  pf::Ref<pf::Wheel3D> corresponding;
  float rotationvalue = 0;  // spin so far, degrees in [0, 360)

  void on_frame() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& c) override;
};
