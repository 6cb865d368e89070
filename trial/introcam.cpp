// Introcam: the flight over the track, its Skip button and the hand-over to the ride.
#include "trial/introcam.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/screen_elements.hpp"
#include "trial/leveltarget.hpp"
#include "trial/smooth_follow_cs.hpp"
#include "trial/trial_screen.hpp"

namespace {

void camera_on(const char* tag, bool on) {
  if (pf::Ref<pf::SceneObject> o = pf::SceneObject::find_with_tag(tag))
    if (auto* c = o->get<pf::Camera>()) c->set_enabled(on);
}

void show_skip(bool on) {
  if (pf::Ref<pf::SceneObject> skip = pf::SceneObject::find("Skip"))
    trial_screen::set_shown(*skip, on);
}

}  // namespace

void Introcam::on_create() {
  expose("Createplayer", &Introcam::Createplayer);
}

void Introcam::Createplayer() {
  camera_on("MainCamera", false);
}

void Introcam::clickcontrol(pf::Vec2 pos) {
  if (trial_screen::hit("Skip", pos)) isskiped = true;
}

void Introcam::on_start() {
  // The chase camera's first frame may come after this one: the decision is asked for here.
  if (SmoothFollowCs::mee) SmoothFollowCs::mee->decide_intro();
  trial_screen::show_controls(false);
  if (!isskiped) {
    call_later("Createplayer", 0.1f);
    show_skip(true);
    nowstart = false;
  } else {
    camera_on("MainCamera", true);
    camera_on("Cam2", false);
    trial_screen::show_controls(true);
    show_skip(false);
    nowstart = true;
  }
  if (Leveltarget::skipIt) isskiped = true;
  Leveltarget::skipIt = false;
}

void Introcam::on_frame() {
  if (*ended_) return;
  const int count = static_cast<int>(waypoints.size());
  if (count == 0 || !waypoints[0]) {
    isskiped = true;  // nothing to fly over: as good as skipped
    end_flight();
    return;
  }
  pf::Transform& me = transform();
  int& target = *targetwaypoint;
  if (waypoints[target] &&
      pf::length(waypoints[target]->transform().position() - me.position()) <= waypointRadius) {
    if (++target >= count) {
      target = 0;
      if (!loop) {
        // Halted at the last waypoint: the flight is over, so Skip is never left unanswered with
        // the controls hidden.
        isskiped = true;
        end_flight();
        return;
      }
    }
  }
  if (waypoints[target]) {
    const pf::Vec3 to = waypoints[target]->transform().position();
    const pf::Vec3 d = to - me.position();
    const float step = speed * (isskiped ? 2.0f : 1.0f) * pf::time::delta();
    const float left = pf::length(d);
    me.set_position(left <= step ? to : me.position() + d * (step / left));
  }
  if (pf::length(me.position() - waypoints[0]->transform().position()) < 0.00001f || isskiped) {
    end_flight();
    return;
  }
  if (pf::input::button_pressed(0)) clickcontrol(pf::input::pointer());
}

void Introcam::end_flight() {
  ended_ = true;
  camera_on("MainCamera", true);
  camera_on("Cam2", false);
  trial_screen::show_controls(true);
  show_skip(false);
  nowstart = true;
  Leveltarget::ResetTimer();
  pf::log::event("trial: ride starts");
  // Gone at the end of the frame, with a switch-off of the main camera still pending.
  pf::SceneObject::destroy(*this);
}
