// Crashsetup: kill plane, crash watcher, respawn and theme switch.
#include "trial/crashsetup.hpp"

#include <algorithm>

#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "trial/levelfail.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/tire_cam_switch.hpp"

namespace {
constexpr const char* k_bike = "modified_oxt5_3_orgnew";
}

void Crashsetup::on_create() {
  expose("resetBikea", &Crashsetup::resetBikea);
}

void Crashsetup::on_start() {
  mee = this;
  // A save point of an earlier level or ride is not this level's.
  tireCamSwitch::forget_save_point();
  spawn_ = pf::SceneObject::find("Playerpos");
  // A bike made from the prefab carries the "(Clone)" suffix. This lookup gives the first respawn
  // its old bike to remove; later respawns use the one stored by respawn().
  bike_ = pf::SceneObject::find(std::string(k_bike) + "(Clone)");
  float lowest = 0;
  for (const pf::Ref<pf::SceneObject>& o : pf::SceneObject::all_active())
    if (o && o->layer() == 0) {
      const float y = o->transform().position().y;
      // Only layer 0 objects below -6 lower the mark. Heights of -4, -10 and -25 give -25 and put
      // the plane at -55; with nothing below -6 the mark stays 0 and the plane goes to -30.
      if (y < -6) lowest = std::min(lowest, y);
    }
  *Lowestvaluey = lowest;
  if (pf::Ref<pf::SceneObject> plane = pf::SceneObject::find("Crash")) {
    const pf::Vec3 p = plane->transform().position();
    plane->transform().set_position({p.x, lowest - 30, p.z});
  }
}

void Crashsetup::on_frame() {
  if (!Motorcycle_Controller::crash) return;
  if (pf::Ref<pf::SceneObject> fail = pf::SceneObject::find("Levelfail"))
    if (auto* screen = fail->get<Levelfail>()) screen->set_enabled(true);
  // The request is cleared even when no "Levelfail" object was found, so each crash is handled in
  // one frame.
  Motorcycle_Controller::crash = false;
}

void Crashsetup::resetBikea() {
  start_routine(respawn());
}

pf::Routine Crashsetup::respawn() {
  co_await pf::wait_seconds(0.1f);
  if (bike_) pf::SceneObject::destroy(*bike_);
  pf::Vec3 at = tireCamSwitch::bikeposNew;
  // The save point position counts only while savedPoint is set. Without it the bike goes to
  // "Playerpos", or to the world origin if the scene has no such object.
  if (!tireCamSwitch::savedPoint) at = spawn_ ? spawn_->transform().position() : pf::Vec3{};
  bike_ = pf::res::create(k_bike, at, {});
}

void Crashsetup::ChangeThemeTo(int index) {
  for (const pf::Ref<pf::SceneObject>& t : themes)
    if (t) t->set_active(false);
  // All themes are already hidden here, so an index out of range, such as 3 with three themes, or
  // an empty slot leaves none showing.
  if (index >= 0 && index < static_cast<int>(themes.size()) && themes[index])
    themes[index]->set_active(true);
}
