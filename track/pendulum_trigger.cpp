// Pendulum switches.
#include "track/pendulum_trigger.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

// Raises one flag shared by all instances when a wheel's contact begins; it stays raised until
// track::reset_run_state lowers it.
void pendulumTrigger::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase != pf::ContactPhase::Begin) return;
  const std::string& name = contact.other->object().name();
  if (name == "front wheel" || name == "rear wheel") canMovePend = true;
}
