// Introcam: the intro flight of a trial level. A second camera flies along a row of waypoints
// over the track while the bike's controls are hidden and a "Skip" button shows; when the flight
// ends (by itself or by Skip) the main camera takes over, the controls come back and the level
// countdown starts. Its two run-wide flags carry the outcome across scene loads, so a replay or
// a respawn at a save point can skip the flight.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

class Introcam : public pf::Copyable<Introcam> {
 public:
  inline static bool isskiped = false;  // the flight is (to be) skipped
  inline static bool nowstart = false;  // the flight is over and the ride has begun

  static void reset_statics() {
    isskiped = false;
    nowstart = false;
  }

  std::vector<pf::Ref<pf::SceneObject>> waypoints;  // the flight path, in order
  float waypointRadius = 1;                         // m at which a waypoint counts as reached
  bool loop = false;  // after the last waypoint fly on toward the first
  float speed = 2;    // m/s of game time, doubled once skipped

  // Switches the main camera off (0.1 s into a flight).
  void Createplayer();
  // A press at pos (pixels from the bottom left) on "Skip" skips the flight.
  void clickcontrol(pf::Vec2 pos);

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 private:
  void end_flight();

  pf::Fresh<int> targetwaypoint = 0;
  pf::Fresh<bool> ended_ = false;
};
