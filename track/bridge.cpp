// Dropping bridge planks.
#include "track/bridge.hpp"

#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

// Drops the plank once the rear wheel has left it and later restores it. The first frame records
// the rest pose and the marker's position, which the contact handler and the routine read
// afterwards. The end of a contact starts waitforblast and places the blast copy at once, while
// the plank itself still holds.
void Bridge::on_start() {
  startpos = transform().position();
  startrot = transform().rotation();
  if (effect) {
    effectpos = effect->transform().position();
    effect->set_active(false);
  }
}

void Bridge::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase != pf::ContactPhase::End || contact.other->object().tag() != "Rearwheel") return;
  start_routine(waitforblast());
  if (Blast)
    if (pf::Ref<pf::SceneObject> fx = pf::SceneObject::copy(*Blast, effectpos, pf::Quat{})) {
      fx->set_active(true);
      pf::SceneObject::destroy(*fx, k_blast_life_s);
    }
}

pf::Routine Bridge::waitforblast() {
  co_await pf::wait_seconds(0.1f);
  if (auto* b = object().get<pf::Body3D>()) {
    b->set_gravity(true);
    b->set_kinematic(false);
  }
  co_await pf::wait_seconds(1.3f);
  co_await pf::wait_seconds(5);
  transform().set_position(startpos);
  transform().set_rotation(startrot);
  if (auto* b = object().get<pf::Body3D>()) {
    // Kinematic returns and both velocities are cleared, or the plank would carry its falling
    // speed into the next drop.
    b->set_kinematic(true);
    b->set_gravity(false);
    b->set_velocity({});
    b->set_angular_velocity_rad({});
  }
}
