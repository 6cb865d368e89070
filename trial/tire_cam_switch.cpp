// tireCamSwitch: boosters, dynamite and save points met by a wheel.
#include "trial/tire_cam_switch.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "trial/motorcycle_controller.hpp"

namespace {

// Turns trigger entries into static flags, which the frame and physics-step handlers read to push
// bodies found by name. While a flag is up its force is added again on each call, until a timed
// routine lowers it. The flags are shared by all instances, but each instance keeps its own note
// that an end is already under way.
void push(std::string_view name, pf::Vec3 force) {
  if (pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name))
    if (auto* b = o->get<pf::Body3D>()) b->add_force(force);
}

}  // namespace

void tireCamSwitch::reset_statics() {
  boosterEnable = bombblasted = savedPoint = false;
  bikeposNew = {};
  objex = {};
}

void tireCamSwitch::forget_save_point() {
  savedPoint = false;
  bikeposNew = {};
}

// The reference stays valid across the wait because both flags passed in are static members.
pf::Routine tireCamSwitch::clear_after_1s(bool& flag) {
  co_await pf::wait_seconds(1);
  flag = false;
}

// Meeting another booster 0.6 s into a push does not lengthen it: the flag is already up and
// `ending` blocks a second routine, so the push still ends at 1 s. `ending` is cleared only by a
// call that finds the flag down.
bool tireCamSwitch::pushing(bool& flag, bool& ending) {
  if (!flag) {
    ending = false;
    return false;
  }
  if (!ending) {
    ending = true;
    start_routine(clear_after_1s(flag));
  }
  return true;
}

void tireCamSwitch::on_physics_step() {
  if (pushing(boosterEnable, boost_ending_)) push("body", k_boost_force);
}

void tireCamSwitch::on_frame() {
  if (!pushing(bombblasted, blast_ending_)) return;
  push("body", k_blast_body);
  push("front wheel", k_blast_front);
  push("rear wheel", k_blast_rear);
}

void tireCamSwitch::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase == pf::ContactPhase::Begin) entered(other.object());
}

void tireCamSwitch::entered(const pf::SceneObject& other) {
  const std::string& name = other.name();
  if (name == "Booster") {
    boosterEnable = true;
    pf::log::event("trial: boost");
  }
  if (name == "Dynamite") {
    if (objex) {
      objex->transform().set_position(other.transform().position());
      // A second stick met while the effect plays moves it there without restarting it.
      if (!objex->playing()) objex->play();
    }
    Motorcycle_Controller::crash = true;
    bombblasted = true;
    pf::log::event("trial: dynamite");
    pf::Ref<pf::SceneObject> front = pf::SceneObject::find("front fork");
    pf::Ref<pf::SceneObject> rear = pf::SceneObject::find("rear fork");
    // The forks are switched off only when all three objects are found; "polySurface1" is just a
    // condition and is not changed.
    if (pf::SceneObject::find("polySurface1") && front && rear) {
      front->set_active(false);
      rear->set_active(false);
    }
  }
  if (name == "savePoint") {
    savedPoint = true;
    bikeposNew = other.transform().position();
  }
}
