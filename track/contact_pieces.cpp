// Contact-released bodies and the reset volume's piece.
#include "track/contact_pieces.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "track/track_links.hpp"

// Two independent pieces that match the entering object by name. One holds its listed bodies
// kinematic from the first frame and frees them when the bike body enters; the other records its
// pose at the first frame and returns to it on each entry into a reset volume.
void Enablerigidbodies::on_start() {
  track::hide_own_renderer(*this);
  for (auto& b : Allrigidbodies)
    if (b) b->set_kinematic(true);
}

void Enablerigidbodies::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase != pf::ContactPhase::Begin || other.object().name() != "BikeBody") return;
  for (auto& b : Allrigidbodies)
    if (b) b->set_kinematic(false);
}

void Resetpos::on_start() {
  Startpos = transform().position();
  Startrot = transform().rotation();
}

void Resetpos::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase != pf::ContactPhase::Begin || other.object().name() != "Reset") return;
  transform().set_position(Startpos);
  transform().set_rotation(Startrot);
}
