// Falling blocks.
#include "track/falling_pieces.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/world2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace {

// A body added on the first fall and kept for later ones, a spin and a push down drawn from
// -599 to -200 N (reversed bounds: the second is left out, the first kept).
float tumble(pf::SceneObject& o, pf::Vec3 force) {
  pf::Body3D* body = o.get<pf::Body3D>();
  if (!body) body = &o.add<pf::Body3D>();
  const float down = static_cast<float>(pf::Engine::current().random().range(-200, -600));
  // The torque is relative, so the spin is about the piece's own y axis, however it is turned.
  body->add_relative_torque({0, 10, 0});
  // The y of the given force is ignored: {3, 50, 0} with a draw of -400 pushes with {3, -400, 0}.
  body->add_force({force.x, down, force.z});
  return down;
}

}  // namespace

fallingCube::fallingCube() {
  // The contact handler starts the routine by this name, so the two strings must match.
  expose_routine("delaytoFall", &fallingCube::delaytoFall);
}

void fallingCube::on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) {
  if (phase != pf::ContactPhase::Begin) return;
  const std::string& name = contact.other->object().name();
  if (name == "coll_front_wheel" || name == "coll_rear_wheel") start_routine("delaytoFall");
}

pf::Routine fallingCube::delaytoFall() {
  co_await pf::wait_seconds(secsToWait);
  // The parent falls, not this object, which only senses the wheels. With no parent nothing falls
  // and randomForce keeps its value.
  if (pf::SceneObject* parent = object().parent()) randomForce = tumble(*parent, forceVals);
}

fallingObjectTrigger::fallingObjectTrigger() {
  expose_routine("delaytoFall", &fallingObjectTrigger::delaytoFall);
}

void fallingObjectTrigger::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase != pf::ContactPhase::Begin) return;
  // These are the 3D wheels' names, written with a space, unlike the 2D names fallingCube matches.
  const std::string& name = contact.other->object().name();
  if (name == "front wheel" || name == "rear wheel") start_routine("delaytoFall");
}

pf::Routine fallingObjectTrigger::delaytoFall() {
  co_await pf::wait_seconds(0.4f);
  // Checked after the delay, since the target may go while the routine waits.
  if (!objtoFall) co_return;
  std::vector<pf::Ref<pf::SceneObject>> children;
  for (pf::Transform* t : objtoFall->transform().children()) children.emplace_back(&t->object());
  // Each child gets its own draw, and randomForce keeps the last: draws of -250 and then -480
  // leave -480.
  for (auto& child : children)
    if (child) randomForce = tumble(*child, forceVals);
}
