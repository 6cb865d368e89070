// Bikejump: the jump pad's push.
#include "trial/bikejump.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

void Bikejump::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase != pf::ContactPhase::Begin || !contact.other) return;
  // The body's object is preferred, since the collider may sit on another object that has no body
  // to push. A new touch replaces the previous target and restarts the time.
  pushed_ = pf::Ref<pf::SceneObject>(contact.other_body ? &contact.other_body->object()
                                                        : &contact.other->object());
  push_until_ = pf::time::now() + k_push_s;
}

void Bikejump::on_frame() {
  // The force is added again each frame until the time is up: a landing at 12 s is pushed until 15
  // s.
  if (pushed_ && pf::time::now() < *push_until_)
    if (auto* b = pushed_->get<pf::Body3D>()) b->add_force(k_push);
  if (pf::input::key_pressed(pf::Key::RightCtrl))
    if (auto* b = object().get<pf::Body3D>()) b->add_force(k_pad_kick);
}
