// Spring pad and lift switches.
#include "track/trial_switches.hpp"

#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/tween/tween.hpp"
#include "track/loopmove.hpp"

namespace {

constexpr int k_trial_bike_layer = 8;

bool trial_bike_body(const pf::SceneObject& o) {
  // Bikes are told by exact object name, so renaming that object in a scene stops the pad from
  // throwing it.
  return o.name() == "motorcycle mm";
}

void throw_bike(pf::SceneObject* bike, float force, pf::Vec3 centre, float radius) {
  if (!bike) return;
  if (auto* body = bike->get<pf::Body3D>()) body->add_explosion_force(force, centre, radius);
}

}  // namespace

void springPush::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase != pf::ContactPhase::Begin) return;
  // The rise is spent on the first touch by anything, bike or not, while the throw below answers
  // every new touch of the bike. The target is taken from the pad's height at that moment: y 2
  // rises to 12.
  if (colOnce) {
    pf::tween::move_to(object(), {{"y", transform().position().y + k_rise},
                                  {"time", totalTime},
                                  {"delay", Delay},
                                  {"easetype", "spring"}});
    colOnce = false;
  }
  pf::SceneObject& other = contact.other->object();
  // What touched supplies the test and the blast centre, but the body thrown is the one on
  // `bikeBody`.
  if (trial_bike_body(other)) throw_bike(bikeBody.get(), force, other.transform().position(), 20);
}

// The trigger's throw has its own fixed force and radius of 5 and does not use `force`; it leaves
// the rise alone.
void springPush::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase == pf::ContactPhase::Begin && trial_bike_body(other.object()))
    throw_bike(bikeBody.get(), 5, other.object().transform().position(), 5);
}

void enabellift::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (contact.other->object().layer() != k_trial_bike_layer) return;
  if (phase == pf::ContactPhase::Begin && !isactivate) {
    isactivate = true;
    if (pf::SceneObject* parent = object().parent())
      if (auto* mover = parent->get<Loopmove>()) mover->set_enabled(true);
  }
  // Staying contact only sets the flag; the mover is enabled by a Begin that finds the flag clear.
  if (phase == pf::ContactPhase::Stay) isactivate = true;
}

void Disablelift::on_start() {
  if (pf::SceneObject* parent = object().parent()) startpos = parent->transform().position();
}

void Disablelift::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase == pf::ContactPhase::End && contact.other->object().layer() == k_trial_bike_layer)
    start_routine(send_home());
}

pf::Routine Disablelift::send_home() {
  co_await pf::wait_seconds(10);
  // The parent is looked up afresh after the wait, and only its position is put back.
  if (pf::SceneObject* parent = object().parent()) parent->transform().set_position(startpos);
}
