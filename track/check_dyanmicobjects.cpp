// Dynamic-object volumes and the two 3D volume watchers.
#include "track/check_dyanmicobjects.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "ride/camfollow.hpp"
#include "ride/rbike.hpp"
#include "track/track_links.hpp"

// Runs one effect, chosen by the volume's type, when the bike meets the volume. Checktrigger finds
// the volume on the collider it enters and calls CheckObjectBehaviournow, whose switch picks the
// effect; the same watcher sets the camera's view flags from other tags. A blast schedules
// Disablebarells by name, so the constructor exposes it. ChecktriggerAnimator works apart from
// these and drives its own animator.
CheckDyanmicobjects::CheckDyanmicobjects() {
  expose("Disablebarells", &CheckDyanmicobjects::Disablebarells);
}

void CheckDyanmicobjects::on_start() {
  track::hide_own_renderer(*this);
  // Only Pathbreak has a starting state to set up: one object shown and the other hidden, which
  // CheckObjectBehaviournow later swaps.
  if (_Currentobjecttype != Typeofobject::Pathbreak) return;
  if (Disableobject) Disableobject->set_active(true);
  if (Enableobject) Enableobject->set_active(false);
}

void CheckDyanmicobjects::jump(float per_kg) {
  if (!RBike::obj || !RBike::obj->body) return;
  pf::Body2D& body = *RBike::obj->body;
  const pf::Vec3 up = RBike::obj->transform().up();
  // The impulse follows the bike's own up, so a leaning bike is thrown at a slant. Normalizing
  // makes up for the dropped z, and scaling by mass gives the same speed change at any mass: 20
  // per kg on a 5 kg body is 100 N·s, which adds 20 m/s.
  body.add_impulse(pf::normalized(pf::Vec2{up.x, up.y}) * (per_kg * body.mass()));
}

void CheckDyanmicobjects::blast() {
  if (Enableobj) Enableobj->set_active(true);
  for (auto& fire : Allfireobjs)
    if (fire) fire->set_active(true);
  for (auto& barrel : Barellobjs) {
    if (!barrel) continue;
    // Forces do not move a kinematic body, so this comes before the pushes. The explosion sits one
    // unit to the barrel's left, so it drives the barrel to its right, the same way as the extra
    // force.
    barrel->set_kinematic(false);
    const pf::Vec3 right = barrel->transform().right();
    barrel->add_explosion_force(2000, barrel->transform().position() - right, 100, 100);
    barrel->add_force(right * 1000);
  }
  // Dropping the pending call restarts the countdown: blasts at 0 s and 4 s switch the barrels off
  // at 14 s, not at 10 s.
  cancel_calls("Disablebarells");
  call_later("Disablebarells", 10);
}

void CheckDyanmicobjects::circle(bool full) {
  if (Halfcircle) Halfcircle->set_active(!full);
  if (Fullcircle) Fullcircle->set_active(full);
  if (Rigidbodyobj) Rigidbodyobj->set_type(full ? pf::BodyType2D::Dynamic : pf::BodyType2D::Static);
  // The volume switches itself off after either change, so it does not fire again until something
  // reactivates it.
  object().set_active(false);
  if (!full && Halfcircle) {
    pf::Vec3 e = Halfcircle->transform().euler();
    // Only the roll is cleared; the other two angles keep their values.
    e.z = 0;
    Halfcircle->transform().set_euler(e);
  }
}

void CheckDyanmicobjects::CheckObjectBehaviournow() {
  switch (_Currentobjecttype) {
    case Typeofobject::Fallingsphere:
      if (Sphereobj) Sphereobj->set_kinematic(false);
      break;
    case Typeofobject::Pathbreak:
      if (Disableobject) Disableobject->set_active(false);
      if (Enableobject) Enableobject->set_active(true);
      if (auto* sound = object().get<pf::AudioSource>()) sound->play();
      break;
    case Typeofobject::Normaljump:
      jump(k_jump_per_kg);
      if (Jumpanim) Jumpanim->set_trigger("Normaljump");
      break;
    case Typeofobject::Heavyjump:
      jump(k_heavy_jump_per_kg);
      if (Jumpanim) Jumpanim->set_trigger("Heavyjump");
      // This stops the 3D bodies under the bike. The jump's impulse went to the bike's 2D body, so
      // it is not cancelled here.
      if (RBike::obj)
        for (auto* b : RBike::obj->object().get_all_in_children<pf::Body3D>()) {
          b->set_velocity({});
          b->set_angular_velocity_rad({});
        }
      break;
    case Typeofobject::Sidefall:
      if (Jumpanim) Jumpanim->set_trigger("Sidefall");
      break;
    case Typeofobject::Fallaside:
      if (Bodyobj) Bodyobj->set_kinematic(false);
      break;
    case Typeofobject::Enabelobject:
      if (Objectotbeenable) Objectotbeenable->set_active(true);
      break;
    case Typeofobject::Blastset:
      blast();
      break;
    case Typeofobject::Circlemove:
      circle(true);
      break;
    case Typeofobject::CirclemoveEnd:
      circle(false);
      break;
  }
}

void CheckDyanmicobjects::Disablebarells() {
  if (_Currentobjecttype != Typeofobject::Blastset) return;
  for (auto& barrel : Barellobjs)
    if (barrel) barrel->object().set_active(false);
}

void Checktrigger::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase != pf::ContactPhase::Begin) return;
  const std::string& tag = other.object().tag();
  if (tag == "Dynamictriggers")
    if (auto* volume = other.object().get<CheckDyanmicobjects>()) volume->CheckObjectBehaviournow();
  // The camera is looked up after the volume has fired, so effects run without one too. Each view
  // tag writes both flags, so the two are never left on together by these branches.
  Camfollow* cam = Camfollow::Instance.get();
  if (!cam) return;
  if (tag == "Longview2") {
    cam->Islongview = true;
    cam->IsFrontview = false;
  } else if (tag == "Longview3") {
    cam->Islongview = false;
    cam->IsFrontview = true;
  } else if (tag == "Normalview") {
    cam->Islongview = cam->IsFrontview = false;
  }
}

void ChecktriggerAnimator::on_start() {
  if (Anim) Anim->set_trigger("Reset");
  track::hide_own_renderer(*this);
  // Without Isautoset the animator stays reset until the bike body enters. With it, "Set" follows
  // "Reset" at once and the volume goes inactive.
  if (!Isautoset) return;
  if (Anim) Anim->set_trigger("Set");
  object().set_active(false);
}

void ChecktriggerAnimator::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  if (phase == pf::ContactPhase::Begin && other.object().name() == "BikeBody" && Anim)
    Anim->set_trigger("Set");
}
