// Crash starters and the track's answers to a crash.
#include "ride/crash.hpp"

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"
#include "ride/rbike.hpp"

namespace {

constexpr const char* k_opponent = "Opponent";
constexpr int k_ignored_layer = 22;  // objects the crash tests look through

// The converter on the grandparent of a collider's object, if any: a piece's 2D colliders sit
// one level under its mesh parts.
CollisionConverter* converter_above(pf::Collider2D& c) {
  pf::SceneObject* parent = c.object().parent();
  pf::SceneObject* grand = parent ? parent->parent() : nullptr;
  return grand ? grand->get<CollisionConverter>() : nullptr;
}

void convert_to_3d(CollisionConverter& piece) {
  piece.ConvertCollisionTo3D();
  RCollisionTester::Allcollisionconverters.emplace_back(&piece);
}

// Steps 2 and 3 of a crash on the current player bike, once per bike: a second hand-over would
// give the tumbling 3D bodies the frozen bike's zero velocity and stop the wreck dead.
void hand_over_to_3d() {
  if (!RBike::obj || RBike::obj->holded != 0) return;
  RBike::obj->ConvertAnimToPhyChar();
  RBike::obj->ConvertBodyTo3D(0.5f);
}

}  // namespace

// ---- RCollisionTester.

RCollisionTester::RCollisionTester() {
  expose("makefast", &RCollisionTester::makefast);
  expose("camoff", &RCollisionTester::camoff);
}

void RCollisionTester::on_start() {
  collided = false;
  // A new bike starts on pieces as they were before the last crash.
  for (auto& piece : Allcollisionconverters) {
    if (!piece) continue;
    piece->_in = "3D";
    piece->ConvertCollisionTo2D();
  }
  Allcollisionconverters.clear();
}

void RCollisionTester::on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) {
  if (phase == pf::ContactPhase::Begin && contact.other) crash(*contact.other);
}

void RCollisionTester::crash(pf::Collider2D& other) {
  if (collided || other.object().tag() == k_opponent || object().tag() == k_opponent) return;
  collided = true;
  pf::log::event("crash: the rider hit " + other.object().name());
  CollisionConverter* piece = converter_above(other);
  hand_over_to_3d();
  if (piece) convert_to_3d(*piece);
  // The time scale comes back by itself, so a bike destroyed meanwhile cannot leave the game
  // in slow motion.
  pf::time::set_scale_for(0.3f, 0.2);
  pf::log::event("slow motion: time scale 0.3");
  call_later("makefast", 0.2f);
}

void RCollisionTester::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  const pf::SceneObject& o = other.object();
  if (phase == pf::ContactPhase::Begin) {
    if (o.tag() == k_opponent || object().tag() == k_opponent || o.name() == "OpponentBike" ||
        o.layer() == k_ignored_layer || o.name() != "waterTrigger")
      return;
    // Water stops a bike that is still riding; a wreck tumbling in is already handed over.
    if (!RBike::obj || RBike::obj->holded != 0) return;
    pf::log::event("crash: the rider fell in the water");
    hand_over_to_3d();
  } else if (phase == pf::ContactPhase::Stay) {
    if (!RBike::obj || RBike::obj->holded != 1) return;
    if (CollisionConverter* piece = converter_above(other)) convert_to_3d(*piece);
  }
}

void RCollisionTester::makefast() {
  pf::time::set_scale(1);
  pf::log::event("slow motion over: time scale 1");
  call_later("camoff", 2);
}

void RCollisionTester::camoff() {
  if (!RBike::obj) return;
  RBike::obj->holded = 2;
  pf::log::event("camera released: holded 2");
}

// ---- CollisionConverter.

void CollisionConverter::on_start() {
  GetAllObjects();
  ConvertCollisionTo2D();
}

void CollisionConverter::GetAllObjects() {
  for (pf::Transform* t : transform().children()) {
    pf::SceneObject& part = t->object();
    if (!part.get<pf::MeshRenderer>()) continue;
    pf::MeshCollider3D* mesh = part.get<pf::MeshCollider3D>();
    if (!mesh) mesh = pf::add_mesh_collider_from_renderer(part);
    if (mesh) MColliders.emplace_back(mesh);
    if (part.transform().children().size() != 1) continue;
    pf::SceneObject& holder = part.transform().children()[0]->object();
    if (auto* c = holder.get<pf::Collider2D>())
      PCollisers.emplace_back(c);
    else
      pf::log::error("MISSING 2D COLLIDER -" + part.name());
  }
}

void CollisionConverter::ConvertCollisionTo2D() {
  if (_in == "2D") return;
  // The piece's own body comes back with its 2D colliders: a respawned bike rides it again.
  if (auto* body = object().get<pf::Body2D>()) body->set_enabled(true);
  for (auto& c : PCollisers)
    if (c) c->object().set_active(true);
  for (auto& m : MColliders)
    if (m) m->set_enabled(false);
  _in = "2D";
}

void CollisionConverter::ConvertCollisionTo3D() {
  if (_in == "3D") return;
  // Switched off rather than destroyed, so that switching back to 2D restores it.
  if (auto* body = object().get<pf::Body2D>()) body->set_enabled(false);
  for (auto& c : PCollisers)
    if (c) c->object().set_active(false);
  for (auto& m : MColliders)
    if (m) m->set_enabled(true);
  _in = "3D";
}

// ---- Collisioncheck.

void Collisioncheck::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase != pf::ContactPhase::End || !contact.other) return;
  pf::SceneObject& other = contact.other->object();
  if (other.tag() == k_opponent || object().tag() == k_opponent ||
      object().name() == "OpponentBike" || other.layer() == k_ignored_layer)
    return;
  if (other.tag() == "Bridge") {
    if (auto* b = other.get<pf::Body3D>(); b && b->kinematic()) {
      b->set_gravity(true);
      b->set_kinematic(false);
      pf::log::event("bridge falls: " + other.name());
    }
  } else if (other.name() == "RightLeg001") {
    hand_over_to_3d();
  }
}

// ---- CollisionTester2D.

void CollisionTester2D::on_contact_2d(pf::ContactPhase phase, const pf::Contact2D&) {
  if (phase == pf::ContactPhase::End) return;
  if (object().name() == "coll_front_wheel") front_collided = true;
  if (object().name() == "coll_rear_wheel") rear_collided = true;
}

// ---- Breakable.

void Breakable::on_create() {
  if (audioSrc) return;
  pf::Ref<pf::SceneObject> player = pf::SceneObject::create("Break Sound Player");
  if (pf::Camera* cam = pf::Camera::main())
    player->transform().set_position(cam->transform().position());
  auto& source = player->add<pf::AudioSource>();
  source.play_on_start = false;
  audioSrc = &source;
}

void Breakable::on_enable() {
  breakCount = 0;
  broken = false;
  jointGot = false;
  if (!tr) tr = &transform();
  if (!joint) joint = object().get<pf::HingeJoint2D>();
  if (!limitBreakCount) maxBreakCount = breakCount + 1;
  time = static_cast<float>(pf::time::now());
}

void Breakable::on_physics_step() {
  // Each handle is looked at once: nothing before a break can destroy what they point at.
  pf::Transform* own = tr.get();
  if (pf::time::now() - time <= 1 || breakCount >= maxBreakCount || broken || !own) return;
  pf::HingeJoint2D* hinge = joint.get();
  if (hinge && hinge->connected_body()) {
    if (!jointGot) {
      connectedObject = &hinge->connected_body()->transform();
      connectedJoint = hinge->connected_body()->object().get<pf::HingeJoint2D>();
      jointGot = true;
    }
    pf::Transform* other = connectedObject.get();
    const pf::HingeJoint2D* other_joint = connectedJoint.get();
    if (!whole_as_checked(own, other, other_joint)) {
      if (other_joint && other && pf::angle_deg_exceeds(own->up(), other->up(), breakAngle)) {
        Break();
        return;
      }
      if (other && pf::distance(own->position(), other->position()) > breakDistance) {
        Break();
        return;
      }
      note_checked(own, other, other_joint);
    }
  }
  if (!hinge || (jointGot && !hinge->enabled())) broken = true;
}

bool Breakable::whole_as_checked(const pf::Transform* own, const pf::Transform* other,
                                 const pf::HingeJoint2D* other_joint) const {
  return own && other && checked_tr_ == own && checked_other_ == other &&
         checked_joint_ == other_joint && checked_stamp_ == own->world_stamp() &&
         checked_other_stamp_ == other->world_stamp() && checked_angle_ == breakAngle &&
         checked_distance_ == breakDistance;
}

void Breakable::note_checked(const pf::Transform* own, const pf::Transform* other,
                             const pf::HingeJoint2D* other_joint) {
  checked_tr_ = own;
  checked_other_ = other;
  checked_joint_ = other_joint;
  checked_stamp_ = own ? own->world_stamp() : 0;
  checked_other_stamp_ = other ? other->world_stamp() : 0;
  checked_angle_ = breakAngle;
  checked_distance_ = breakDistance;
}

void Breakable::Break() {
  if (limitBreakCount && tr)
    if (pf::Transform* chain = tr->parent())
      for (pf::Transform* t : chain->children())
        if (auto* link = t->object().get<Breakable>()) link->breakCount += 1;
  if (joint) {
    joint->set_enabled(false);
    if (auto* c = object().get<pf::Collider2D>()) c->set_trigger(true);
    if (auto* r = object().get<pf::Renderer>()) r->set_enabled(false);
  }
  if (breakFX) {
    pf::Ref<pf::SceneObject> fx =
        pf::SceneObject::copy(*breakFX, transform().position(), pf::Quat{});
    if (fx) pf::SceneObject::destroy(*fx, 1);
  }
  if (audioSrc && !audioSrc->is_playing()) {
    audioSrc->set_enabled(true);
    audioSrc->clip = chainBreakSound;
    if (chainBreakSound) audioSrc->play();
  }
  broken = true;
}
