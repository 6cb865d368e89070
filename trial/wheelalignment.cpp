// wheelalignment: the wheel visual on its collider, turned a quarter so its own z is the axle.
#include "trial/wheelalignment.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"

pf::Vec3 wheel_visual_position(const pf::Wheel3D& wheel) {
  const pf::Transform& t = wheel.object().transform();
  pf::WheelHit3D ground;
  if (wheel.ground_hit(ground)) return ground.point + t.up() * wheel.radius();
  return t.to_world(wheel.center()) - t.up() * wheel.suspension_distance();
}

pf::Quat follow_wheel(pf::Transform& visual, const pf::Wheel3D& wheel, float& spin_deg) {
  visual.set_position(wheel_visual_position(wheel));
  // Kept within one turn: a total of hours of riding would leave the float too coarse to step.
  spin_deg = std::fmod(spin_deg + wheel.rpm() * 6 * pf::time::delta(), 360.0f);
  if (spin_deg < 0) spin_deg += 360;
  return wheel.object().transform().rotation();
}

void wheelalignment::on_frame() {
  if (!corresponding) return;
  const pf::Quat turn = follow_wheel(object().transform(), *corresponding, rotationvalue);
  object().transform().set_rotation(
      turn * pf::from_euler_deg({0, corresponding->steer_angle() - 90, -rotationvalue}));
  isair = !corresponding->grounded();
}
