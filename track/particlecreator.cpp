// Effect spawners.
#include "track/particlecreator.hpp"

#include <vector>

// Waits after a contact begins, then puts a copy of the effect at each child's pose and gives
// every copy a limited life.
void Particlecreator::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D&) {
  if (phase == pf::ContactPhase::Begin) start_routine(waitforblast());
}

pf::Routine Particlecreator::waitforblast() {
  co_await pf::wait_seconds(Timet);
  if (!effect) co_return;
  // Held as refs and checked again below, so the loop does not depend on the live child list while
  // copies are created.
  std::vector<pf::Ref<pf::Transform>> spots;
  for (pf::Transform* t : transform().children()) spots.emplace_back(t);
  for (auto& spot : spots)
    if (spot)
      if (pf::Ref<pf::SceneObject> fx =
              pf::SceneObject::copy(*effect, spot->position(), spot->rotation()))
        pf::SceneObject::destroy(*fx, Destroytime);
}
