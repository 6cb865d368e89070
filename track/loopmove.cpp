// Waypoint movers.
#include "track/loopmove.hpp"

#include <algorithm>

#include "platform/core/carrying.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/renderer.hpp"

// Follows a list of waypoints whose markers are hidden at the start. Each frame first moves the
// index on if the current waypoint is within reach, then steps towards whichever is current.
// Contacts tie tagged bodies to the platform's parent while they rest on it.
void Loopmove::on_start() {
  targetwaypoint = 0;
  for (auto& w : waypoints)
    if (w)
      if (auto* r = w->object().get<pf::MeshRenderer>()) r->set_enabled(false);
}

void Loopmove::on_frame() {
  if (!isMove) return;
  const int n = static_cast<int>(waypoints.size());
  if (targetwaypoint >= 0 && targetwaypoint < n && waypoints[targetwaypoint]) {
    const pf::Vec3 here = transform().position();
    if (pf::distance(here, waypoints[targetwaypoint]->position()) <= waypointRadius) {
      // With three waypoints the index runs 0, 1, 2, then 0 again; without loop the mover disables
      // itself at that wrap.
      if (++targetwaypoint >= n) {
        targetwaypoint = 0;
        if (!loop) {
          set_enabled(false);
          return;
        }
      }
    }
  }
  // Tested again because the index may have just changed; an empty list or a null waypoint leaves
  // the platform standing.
  if (targetwaypoint < 0 || targetwaypoint >= n || !waypoints[targetwaypoint]) return;
  // Straight towards the waypoint, never past it, whatever the frame time.
  const pf::Vec3 here = transform().position();
  const pf::Vec3 to = waypoints[targetwaypoint]->position() - here;
  const float d = pf::length(to);
  const float step = std::min(d, speed * pf::time::delta());
  // At d = 0 the division is skipped.
  if (d > 0) transform().set_position(here + to * (step / d));
}

void Loopmove::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  pf::SceneObject& other = contact.other->object();
  if (other.tag() != "Player") return;
  // A carried body goes back under the parent it had, so a bike's frame stays in its bike.
  if (phase == pf::ContactPhase::Stay)
    pf::carry(other.transform(), transform().parent());
  else if (phase == pf::ContactPhase::End)
    pf::release(other.transform());
}
