// wheelalignment: keeps a wheel visual of the wheel-collider bike on its collider and spins it
// with the wheel; it also writes the run-wide airborne flag that the drifting follow camera reads.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/wheel3d.hpp"

// Where a wheel's visual belongs (world, metres): on the ground hit raised by the radius along
// the collider's up, or hanging at full travel below the centre when the wheel is in the air.
pf::Vec3 wheel_visual_position(const pf::Wheel3D& wheel);
// One frame of a wheel follower: puts `visual` there, adds the frame's spin (rpm x 6 degrees a
// second) to `spin_deg`, kept in [0, 360), and returns the collider's rotation for the follower to
// turn it from.
pf::Quat follow_wheel(pf::Transform& visual, const pf::Wheel3D& wheel, float& spin_deg);

class wheelalignment : public pf::Copyable<wheelalignment> {
 public:
  inline static bool isair = false;  // the wheel written last has no ground hit

  pf::Ref<pf::Wheel3D> corresponding;
  float rotationvalue = 0;  // spin so far, degrees in [0, 360)

  // For a visual modelled with its axle along its own z.
  void on_frame() override;

  static void reset_statics() { isair = false; }
};
