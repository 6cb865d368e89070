// Drag2: a vertical drag by the pointer, applied in physics steps.
#include "legacy/drag2.hpp"

#include "legacy/snapper.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/body3d.hpp"

void Drag2::on_start() {
  if (!cam) cam = pf::Camera::main();
  if (!cam) {
    pf::log::error("Can't find camera tagged MainCamera");
    return;
  }
  sqrMoveLimit_ = moveLimit * moveLimit;
}

void Drag2::on_pointer_down() {
  snapper::iammoving = pf::Ref<pf::SceneObject>(&object());
  canMove_ = true;
  const pf::Vec2 pointer = pf::input::pointer();
  offset1_ = pf::Vec3{pointer.x, pointer.y, transform().position().z};
  yPos_ = transform().position().y;
}

void Drag2::on_pointer_up() {
  dragStops = true;
  canMove_ = false;
}

void Drag2::on_physics_step() {
  if (!*canMove_) return;
  // Only the pointer's y counts: x and z of the piece stay.
  const pf::Vec3 p{transform().position().x, pf::input::pointer().y, 0};
  const pf::Vec3 lift{0, (p.y - offset1_.y) * k_units_per_pixel, 0};
  if (auto* body = object().get<pf::Body3D>())
    body->set_position(body->position() + lift);
  else
    transform().set_position(transform().position() + lift);
  offset1_ = p;
  // Any touch ending anywhere ends the drag.
  for (const pf::StepTouch& t : pf::input::step_touches())
    if (t.ended) {
      dragStops = true;
      canMove_ = false;
    }
}

void Drag2::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D&) {
  if (phase == pf::ContactPhase::Begin) ++collisionCount_;
  if (phase == pf::ContactPhase::End) --collisionCount_;
}
