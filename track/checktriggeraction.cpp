// Start triggers.
#include "track/checktriggeraction.hpp"

#include "platform/input/input.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "track/loopmove.hpp"
#include "track/track_links.hpp"

// Sends a start message once per arming, with Isaction as the latch. The wheel's entry and the
// debug key both go through fire, and the exposed Reset clears the latch.
Checktriggeraction::Checktriggeraction() {
  expose("Reset", &Checktriggeraction::Reset);
}

void Checktriggeraction::on_start() {
  track::hide_own_renderer(*this);
}

void Checktriggeraction::fire(bool start_mover) {
  // Latched before sending: if a receiver answers with "Reset" during the message, the trigger
  // stays armed.
  Isaction = true;
  if (!Refobj) return;
  // Held before the message: a receiver may destroy the reference object.
  pf::Ref<pf::SceneObject> ref = Refobj;
  ref->send_upwards("Startnow");
  // The debug key passes false, so it leaves Loopmove alone.
  if (start_mover && ref)
    if (auto* mover = ref->get<Loopmove>()) mover->isMove = true;
}

void Checktriggeraction::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin || Isaction) return;
  if (other.object().name() == "coll_front_wheel") fire(true);
}

void Checktriggeraction::on_frame() {
  if (track::debug_keys && !Isaction && pf::input::key_pressed(pf::Key::RightCtrl)) fire(false);
}
