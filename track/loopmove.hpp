// A platform or lift that travels straight from waypoint to waypoint at a set speed, once or
// round and round, carrying bodies tagged "Player" that rest on it. A start trigger can start it.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

class Loopmove : public pf::Copyable<Loopmove> {
 public:
  std::vector<pf::Ref<pf::Transform>> waypoints;
  float waypointRadius = 1;  // m at which a waypoint counts as reached
  float speed = 2;           // m/s
  bool loop = false;         // after the last waypoint: start again, or stop
  bool isMove = true;        // runs; a level may leave it false for a start trigger
  int targetwaypoint = 0;    // the waypoint being approached

  void on_start() override;
  void on_frame() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
};
