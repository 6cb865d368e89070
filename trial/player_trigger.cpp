// PlayerTrigger: the head's contact ends the wheel-collider bike's drive.
#include "trial/player_trigger.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "trial/pro_bike.hpp"

// Answers the beginning of a contact by logging the other object's name, showing the reset button
// and disabling the bike component; later phases are ignored and unset references skipped.
void PlayerTrigger::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& c) {
  if (phase != pf::ContactPhase::Begin) return;
  pf::log::event("head hitted " + c.other->object().name());
  if (resetButton) resetButton->set_active(true);
  if (BikeRef)
    if (auto* bike = BikeRef->get<Pro_Bike>()) bike->set_enabled(false);
}
