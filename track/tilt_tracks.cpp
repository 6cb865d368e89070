// Tilting sections.
#include "track/tilt_tracks.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/tween/tween.hpp"

namespace {

bool is_rear_wheel(const pf::Contact3D& contact) {
  // The match is on the tag of the touching collider's own object, so a wheel whose tag sits on
  // another object is ignored.
  return contact.other->object().tag() == "Rearwheel";
}

// Snaps a section back at once; a tilt still running would undo the snap in its next frame.
void snap(pf::Transform& section, pf::Quat rotation) {
  pf::tween::stop(section.object(), pf::tween::Kind::Rotate);
  section.set_rotation(rotation);
}

}  // namespace

namespace track {

void tilt(pf::SceneObject& section, const std::string& axis, float degrees, float time_s) {
  pf::tween::Args a{
      {"time", time_s}, {"easetype", "easeInOutQuad"}, {"restart", true}, {"shortway", false}};
  // The axis is known only at run time, so its key is added after the fixed ones: "z" and 30 ask
  // for z = 30.
  a.set(axis, degrees);
  pf::tween::rotate_to(section, a);
}

}  // namespace track

void Rotatethistrack::on_start() {
  startrot = transform().rotation();
}

// Each departure starts its own 10 s wait and a new touch cancels none: a wheel that leaves at 0 s
// and again at 4 s brings snaps at 10 s and 14 s.
void Rotatethistrack::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (!is_rear_wheel(contact)) return;
  if (phase == pf::ContactPhase::Begin) track::tilt(object(), axisname, rotationvalue, tweentime);
  if (phase == pf::ContactPhase::End) start_routine(spring_back());
}

pf::Routine Rotatethistrack::spring_back() {
  co_await pf::wait_seconds(10);
  snap(transform(), startrot);
}

void Rotatetrack::on_start() {
  if (!parent) return;
  // Each child overwrites the last one's value; with no children `startrot` keeps its default.
  for (pf::Transform* child : parent->children()) startrot = child->rotation();
}

void Rotatetrack::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (!is_rear_wheel(contact) || !parent) return;
  if (phase == pf::ContactPhase::Begin)
    for (pf::Transform* child : parent->children())
      track::tilt(child->object(), axisname, rotationvalue, tweentime);
  if (phase == pf::ContactPhase::End) start_routine(spring_back());
}

pf::Routine Rotatetrack::spring_back() {
  co_await pf::wait_seconds(10);
  // The parent is tested again because it may have gone during the wait.
  if (!parent) co_return;
  for (pf::Transform* child : parent->children()) snap(*child, startrot);
}
