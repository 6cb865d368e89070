// The fixed-offset and damped follow scripts.
#include "ride/follow_scripts.hpp"

#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"

void RCamFollow::on_start() {
  // Taken once: a Target set only later leaves dir zero, and the follow then closes on the target
  // itself.
  if (Target) dir = pf::normalized(transform().position() - Target->position());
}

void RCamFollow::on_frame() {
  if (!Target) return;
  // The share is per frame, whatever its length: a gap of 8 m goes 4, 2, 1.
  transform().set_position(pf::lerp(transform().position(), Target->position() + dir * dist, 0.5f));
}

void SmoothFollow2::on_frame() {
  if (!target) {
    if (pf::Ref<pf::SceneObject> p = pf::SceneObject::find_with_tag("Player"))
      target = &p->transform();
    return;
  }
  const float dt = pf::time::delta();
  const pf::Vec3 wanted = target->to_world({0, height, followBehind ? -distance : distance});
  // With frames of 0.02 s, 5 * 0.02 closes a tenth of the gap.
  transform().set_position(pf::lerp(transform().position(), wanted, damping * dt));
  const pf::Vec3 look = target->position() - transform().position();
  // On top of the target there is no direction to face, so the last turn stays.
  if (pf::length(look) <= pf::k_min_normal_length) return;
  if (smoothRotation)
    transform().set_rotation(pf::slerp(transform().rotation(),
                                       pf::look_rotation(pf::normalized(look), {1, 0, 0}),
                                       rotationDamping * dt));
  else
    transform().look_at(target->position(), target->up());
}
