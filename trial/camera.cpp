// camera: the drifting follow camera.
#include "trial/camera.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/scalar.hpp"
#include "trial/wheelalignment.hpp"

namespace {

pf::Vec3 toward(pf::Vec3 from, pf::Vec3 to, float t) {
  // The clamp keeps a long step from overshooting: at t = 0.06 a gap of 10 m closes by 0.6 m, and
  // at t = 1 or more the result is the target itself.
  return from + (to - from) * pf::clamp01(t);
}

}  // namespace

void camera::on_physics_step() {
  if (!player) return;
  const float dt = pf::time::fixed_delta();
  pf::Transform& me = transform();
  me.set_position(
      toward(me.position(), wheelalignment::isair ? relcampos : notInAirPos, 0.5f * dt));
  newPos = player->transform().position() + relCameraPos;
  // Starts from where the anchor drift above left the camera, so both pulls act in each step and
  // their order affects the result.
  me.set_position(toward(me.position(), newPos, smooth * dt));
  const pf::Vec3 look = player->transform().position() - me.position();
  // With the camera exactly on the player there is no direction to look in, so the old rotation
  // stays.
  if (pf::dot(look, look) > 0)
    me.set_rotation(pf::slerp(me.rotation(), pf::look_rotation(look), pf::clamp01(smooth * dt)));
}
