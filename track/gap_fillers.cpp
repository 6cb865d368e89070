// Gap fillers and the sliding step.
#include "track/gap_fillers.hpp"

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/world2d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/tween/tween.hpp"

namespace {

// Starts tweened slides when a touch begins. The fillers pick out their wheel or body and go
// through fill_gap, which makes the null and axis checks for them, so they pass their pointers on
// untested. The step builds its own tween and keeps a flag so that it slides once.
bool front_wheel(const pf::Collider2D& c) {
  return c.object().name() == "coll_front_wheel";
}

}  // namespace

namespace track {

void fill_gap(pf::SceneObject* block, const std::string& axis, const pf::SceneObject* ref,
              float time_s, float delay_s, const char* ease) {
  const int i = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : -1;
  if (i < 0 || !block || !ref) return;
  // The goal is read at the touch; a reference object that moves later is not followed.
  const pf::Vec3 to = ref->transform().position();
  pf::tween::Args a{{"time", time_s}, {"delay", delay_s}, {"restart", true}};
  a.set(axis, i == 0 ? to.x : i == 1 ? to.y : to.z);
  if (*ease) a.set("easetype", ease);
  pf::tween::move_to(*block, a);
}

}  // namespace track

void TrackFill::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  // A piece tagged "moveObj" ignores triggers here, but its 2D contacts still start the slide.
  if (phase == pf::ContactPhase::Begin && front_wheel(other) && object().tag() != "moveObj")
    track::fill_gap(objectToMove.get(), axisToMove, refObject.get(), timeTravel, 0, "spring");
}

void TrackFill::on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) {
  if (phase == pf::ContactPhase::Begin && front_wheel(*contact.other))
    track::fill_gap(objectToMove.get(), axisToMove, refObject.get(), timeTravel, 0, "spring");
}

void TrackFill2::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase == pf::ContactPhase::Begin && contact.other->object().name() == "motorcycle mm")
    track::fill_gap(objectToMove.get(), axisToMove, refObject.get(), timeTravel, 0, "");
}

void TrackFill3::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin || !front_wheel(other)) return;
  // Stops at the shorter list. Block 0 leaves at once, block 3 after 0.6 s.
  for (size_t i = 0; i < objectToMove.size() && i < refObject.size(); ++i)
    track::fill_gap(objectToMove[i].get(), axisToMove, refObject[i].get(), timeTravel,
                    0.2f * static_cast<float>(i), "");
}

void steps::on_start() {
  if (objectToMove) obj = &objectToMove->transform();
}

void steps::on_contact_2d(pf::ContactPhase phase, const pf::Contact2D&) {
  if (phase != pf::ContactPhase::Begin || !colOnce || object().tag() != "moveObj") return;
  if (!objectToMove || !obj) return;
  // The goal counts from where the piece stands now: at x = 12 with xPos = -3 it slides to 9.
  pf::tween::move_to(
      *objectToMove,
      {{"x", obj->position().x + xPos}, {"time", 0.3f}, {"delay", 0}, {"easetype", "easeInQuad"}});
  // Cleared only after a slide has started, so a touch refused above leaves the step ready.
  colOnce = false;
}
