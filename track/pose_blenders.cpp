// Pose blenders.
#include "track/pose_blenders.hpp"

#include <algorithm>
#include <string>

#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/world2d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace track {

// Eases transforms towards a goal pose. A wheel's touch starts a routine that waits and then
// raises canRotate; while that is set, on_frame covers a share of the remaining way through
// blend_towards. The share is limited to 1, so a long frame lands on the goal instead of passing
// it.
void blend_towards(pf::Transform& t, const pf::Transform& goal, float fraction) {
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  t.set_position(pf::lerp(t.position(), goal.position(), f));
  t.set_rotation(pf::slerp(t.rotation(), goal.rotation(), f));
}

}  // namespace track

AngleRotateTrigger::AngleRotateTrigger() {
  // The handlers start the routine by this string, so both must change together.
  expose_routine("delaytoRotate", &AngleRotateTrigger::delaytoRotate);
}

void AngleRotateTrigger::on_frame() {
  if (!canRotate || !objectToMove || !targetObj) return;
  // The share applies to what is left, so the piece slows as it nears. With duration 1 and 0.02 s
  // frames each step covers 2 %, and after 50 steps about 64 % of the way is done.
  track::blend_towards(objectToMove->transform(), *targetObj, duration * pf::time::delta());
}

void AngleRotateTrigger::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  const std::string& name = contact.other->object().name();
  if (phase == pf::ContactPhase::Begin && (name == "front wheel" || name == "back wheel"))
    start_routine("delaytoRotate");
}

void AngleRotateTrigger::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase == pf::ContactPhase::Begin && other.object().name() == "coll_front_wheel")
    start_routine("delaytoRotate");
}

void AngleRotateTrigger::on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) {
  const std::string& name = contact.other->object().name();
  if (phase == pf::ContactPhase::Begin && (name == "coll_front_wheel" || name == "coll_rear_wheel"))
    start_routine("delaytoRotate");
}

pf::Routine AngleRotateTrigger::delaytoRotate() {
  co_await pf::wait_seconds(delay);
  // No code in this class lowers the flag, so the piece keeps following the target even if that
  // moves.
  canRotate = true;
}

circleComponent1::circleComponent1() {
  expose_routine("delaytoRotate", &circleComponent1::delaytoRotate);
}

void circleComponent1::on_frame() {
  pf::Transform* parent = transform().parent();
  // The parent is what moves here, so a piece without one does nothing.
  if (!canRotate || !targetObj || !parent) return;
  // Tagged "moveObj" the parent takes the target's own pose, else the pose of its parent.
  const pf::Transform* goal = object().tag() == "moveObj" ? targetObj.get() : targetObj->parent();
  // A target without a parent gives no goal unless the tag is "moveObj".
  if (goal) track::blend_towards(*parent, *goal, duration * pf::time::delta());
}

void circleComponent1::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase == pf::ContactPhase::Begin && contact.other->object().name() == "front wheel")
    start_routine("delaytoRotate");
}

void circleComponent1::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  const std::string& name = other.object().name();
  if (phase == pf::ContactPhase::Begin && (name == "coll_front_wheel" || name == "coll_rear_wheel"))
    start_routine("delaytoRotate");
}

pf::Routine circleComponent1::delaytoRotate() {
  co_await pf::wait_seconds(delay);
  canRotate = true;
  // With delay 2 the motion starts 2 s after the touch, lasts 5 s and ends at 7 s, wherever the
  // parent then is.
  co_await pf::wait_seconds(delay + 3);
  canRotate = false;
}

// Ignores canRotate and moves the piece, not its parent; one call is one step, so a continuous
// motion needs a call every frame.
void circleComponent1::rotate() {
  if (targetObj) track::blend_towards(transform(), *targetObj, pf::time::delta() * speed);
}
