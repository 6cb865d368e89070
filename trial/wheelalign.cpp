// wheelalign: the wheel visual on its collider, spun about its own x.
#include "trial/wheelalign.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/math/quat.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "trial/wheelalignment.hpp"

// Each frame follow_wheel moves the visual and advances rotationvalue, so it must run before the
// rotation is built. Spin about x and steering about y are then applied on top of the collider's
// rotation it returns.
void wheelalign::on_frame() {
  if (!corresponding) return;
  const pf::Quat turn = follow_wheel(object().transform(), *corresponding, rotationvalue);
  object().transform().set_rotation(
      turn * pf::from_euler_deg({rotationvalue, corresponding->steer_angle(), 0}));
}

void wheelalign::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& c) {
  if (phase != pf::ContactPhase::Begin || !c.other) return;
  c.other->object().transform().set_parent(&object().transform());
}
