// triggercheck: what the bike body does at the track's time-scale, finish, save-point, help-end
// and boost triggers.
#include "trial/triggercheck.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/tween/tween.hpp"
#include "trial/leveltarget.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/trial_screen.hpp"

namespace {

// Handles the triggers the bike body enters, acting at once and leaving later steps to timed
// calls. Those calls go by name, so the strings given to call_later must match the ones exposed in
// on_create. The tag tests and the "Boost" name test are independent, so one trigger can set off
// both. Results reach other code through savepos and the static flags of Leveltarget.
bool user_level() {
  return pf::scene::active().name == "LEVEL_USERS";
}

}  // namespace

void triggercheck::on_create() {
  expose("Gotolevel1", &triggercheck::Gotolevel1);
  expose("Normaltime", &triggercheck::Normaltime);
}

void triggercheck::on_start() {
  pf::time::set_scale(1);
}

void triggercheck::Normaltime() {
  pf::time::set_scale(1);
}

void triggercheck::Gotolevel1() {
  // Drops calls still waiting, so that entering the help end more than once does not leave another
  // load pending.
  cancel_calls("Gotolevel1");
  pf::scene::load("LEVEL1");
}

void triggercheck::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase == pf::ContactPhase::Begin) entered(other.object());
}

void triggercheck::entered(const pf::SceneObject& other) {
  const std::string& tag = other.tag();
  if (tag == "Trigger") {
    // In the user level the scale is left alone here and returns to 1 only through the timed call.
    if (!user_level()) pf::time::set_scale(1);
    call_later("Normaltime", 2);
  }
  if (tag == "Finish" && !Motorcycle_Controller::crash) {
    // The rider can no longer crash once the bike is through.
    if (pf::Ref<pf::SceneObject> rider = pf::SceneObject::find("body trigger"))
      if (auto* box = rider->get<pf::BoxCollider3D>()) box->set_enabled(false);
    if (!user_level()) pf::time::set_scale(1);
    call_later("Normaltime", 5);
  }
  // Entering the save point already stored neither writes nor logs again.
  if (tag == "Savepoint1" && savepos != other.transform().position()) {
    savepos = other.transform().position();
    pf::log::event("trial: save point");
  }
  if (tag == "Helpfinish") {
    // With this flag up, SmoothFollowCs::decide_intro lets the intro play even if a save point is
    // stored.
    Leveltarget::isreset = true;
    trial_screen::fade("Alpha", 1, 0.5, 0.01, "easeInExpo");
    trial_screen::place_controls({10, 0, 0});
    // The fade starts after 0.01 s and takes 0.5 s, so it is over before the load at 1 s.
    call_later("Gotolevel1", 1);
    pf::log::event("trial: help level over");
  }
  if (other.name() == "Boost") {
    Leveltarget::isboost = true;
    for (const char* card : {"Accelhelp", "Brakehelp", "Lefthelp", "Righthelp"})
      trial_screen::move_anchor(card, "y", -1.5, 0.5, 0.5, "easeInExpo");
  }
}
