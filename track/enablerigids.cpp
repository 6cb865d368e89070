// Walls that blow apart.
#include "track/enablerigids.hpp"

#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "track/track_links.hpp"

// Blows a wall into its pieces after a delay. The debug key and the wheel's entry start the same
// routine, which gives each direct child a body if it lacks one, then pushes it.
void enablerigids::on_frame() {
  if (track::debug_keys && pf::input::key_pressed(pf::Key::Space)) start_routine(waitforblast());
}

void enablerigids::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase == pf::ContactPhase::Begin && other.object().tag() == "Frontwheel")
    start_routine(waitforblast());
}

pf::Routine enablerigids::waitforblast() {
  co_await pf::wait_seconds(1);
  // Checked after the wait, as the wall may have gone during that second.
  if (!blastobj) co_return;
  std::vector<pf::Ref<pf::Transform>> pieces;
  // The pieces are gathered as references first, so the loop does not walk the live child list
  // while effects and bodies are being added, and a piece that has gone is skipped.
  for (pf::Transform* t : blastobj->children()) pieces.emplace_back(t);
  for (auto& piece : pieces) {
    if (!piece) continue;
    if (blasteffect)
      if (pf::Ref<pf::SceneObject> fx =
              pf::SceneObject::copy(blasteffect->object(), piece->position(), piece->rotation()))
        pf::SceneObject::destroy(*fx, 1);
    // A second blast pushes the body the piece already has.
    pf::Body3D* body = piece->object().get<pf::Body3D>();
    if (!body) {
      body = &piece->object().add<pf::Body3D>();
      body->set_mass(k_piece_mass);
      body->set_interpolate(true);
    }
    if (auto* c = piece->object().get<pf::Collider3D>()) c->set_enabled(true);
    body->add_explosion_force(50, {0, 0, -1}, 1000, 10000);
  }
}
