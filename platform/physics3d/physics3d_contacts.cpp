// The 3D world's contacts: touching pairs collected after each step, delivered as Begin, Stay
// and End.
#include "platform/physics3d/physics3d.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "internal3d.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

using detail::Entry3D;
using detail::from_bt;

namespace {

// Solid pairs count as touching while their gap is below this (m): Bullet keeps points a little
// before they touch, and resting contacts hover around zero.
constexpr float k_touch_slop = 0.005f;

// The objects a collider's contacts go to: its own and its body's.
std::array<SceneObject*, 2> contact_targets(const Collider3D& c) {
  const Body3D* body = c.body();
  SceneObject* second = body && &body->object() != &c.object() ? &body->object() : nullptr;
  return {&c.object(), second};
}

bool handled(const Collider3D* c, bool trigger) {
  if (!c) return false;
  const Hook hook = trigger ? Hook::Trigger3D : Hook::Contact3D;
  for (SceneObject* o : contact_targets(*c))
    if (o && o->may_handle(hook)) return true;
  return false;
}

// Whether a component would hear of this entry's contacts of the kind `hook`.
bool heard(const Entry3D& e, Hook hook) {
  if (e.hearer_count >= 0) {
    for (int i = 0; i < e.hearer_count; ++i)
      if (e.hearers[static_cast<size_t>(i)]->may_handle(hook)) return true;
    return false;
  }
  if (e.object && e.object->may_handle(hook)) return true;
  if (e.body && e.body->object().may_handle(hook)) return true;
  for (const auto& ch : e.children)
    if (ch.collider->object().may_handle(hook)) return true;
  return false;
}

}  // namespace

void Physics3D::Impl::note_hearers(Entry3D& e) {
  e.hearer_count = 0;
  auto add = [&e](const SceneObject* o) {
    if (!o || e.hearer_count < 0) return;
    const auto end = e.hearers.begin() + e.hearer_count;
    if (std::find(e.hearers.begin(), end, o) != end) return;
    if (e.hearer_count == static_cast<int>(e.hearers.size())) {
      e.hearer_count = -1;
      return;
    }
    e.hearers[static_cast<size_t>(e.hearer_count++)] = o;
  };
  add(e.object);
  if (e.body) add(&e.body->object());
  for (const auto& ch : e.children) add(&ch.collider->object());
}

void Physics3D::Impl::near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                    const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // The first test of the dispatcher's needsCollision, before any of ours: a pair of which
  // neither object is awake (the resting ground and the triggers on it) does nothing in Bullet's
  // callback either.
  if (!a->isActive() && !b->isActive()) return;
  if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
    const auto* ea = static_cast<const Entry3D*>(a->getUserPointer());
    const auto* eb = static_cast<const Entry3D*>(b->getUserPointer());
    const Hook hook =
        a->hasContactResponse() && b->hasContactResponse() ? Hook::Contact3D : Hook::Trigger3D;
    if (ea && eb && !heard(*ea, hook) && !heard(*eb, hook)) return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void Physics3D::Impl::post_tick(btDynamicsWorld* w, btScalar dt) {
  // Each body's velocities are its own, so Bullet's array of moving bodies serves in any order:
  // every dynamic body of ours is in it (a static one is never awake, nor made to move in the
  // world: a change of kind takes it out and puts it back).
  btAlignedObjectArray<btRigidBody*>& moving = static_cast<Impl*>(w->getWorldUserInfo())
                                                   ->world.getNonStaticRigidBodies();
  for (int i = 0; i < moving.size(); ++i) {
    btRigidBody& r = *moving[i];
    if (r.isKinematicObject() || !r.isActive()) continue;
    const auto* e = static_cast<const Entry3D*>(r.getUserPointer());
    if (!e || e->kind != Entry3D::Kind::Body || e->body->kinematic_) continue;
    const Body3D& b = *e->body;
    if (b.drag_ > 0) r.setLinearVelocity(r.getLinearVelocity() / (1 + dt * b.drag_));
    btVector3 av = r.getAngularVelocity();
    if (b.angular_drag_ > 0) av /= (1 + dt * b.angular_drag_);
    const btScalar speed = av.length();
    if (speed > b.max_angular_velocity_) av *= b.max_angular_velocity_ / speed;
    r.setAngularVelocity(av);
  }
}

void Physics3D::Impl::collect_contacts() {
  for (auto& [key, state] : pairs) state.seen = false;
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const auto* e0 = static_cast<const Entry3D*>(m->getBody0()->getUserPointer());
    const auto* e1 = static_cast<const Entry3D*>(m->getBody1()->getUserPointer());
    if (!e0 || !e1) continue;
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider3D* c0 = e0->collider_at(pt.m_index0);
      Collider3D* c1 = e1->collider_at(pt.m_index1);
      if (!c0 || !c1 || c0 == c1 || (c0->body_ && c0->body_ == c1->body_)) continue;
      const bool trigger = c0->trigger_ || c1->trigger_;
      const float gap = pt.getDistance();
      if (trigger ? gap >= 0 : gap > k_touch_slop) continue;
      const bool first = c0->serial_ < c1->serial_;
      Collider3D* a = first ? c0 : c1;
      Collider3D* b = first ? c1 : c0;
      const PairKey key{a->serial_, b->serial_, trigger};
      // The closest point of the pair this step stands for it.
      auto found = pairs.find(key);
      if (found != pairs.end() && found->second.seen && gap >= found->second.gap) continue;
      auto vel = [](const Entry3D& e) {
        const bool dynamic = e.kind == Entry3D::Kind::Body && !e.body->kinematic_;
        return from_bt(dynamic ? e.pre_step_velocity : e.rigid->getLinearVelocity());
      };
      const Vec3 n0 = from_bt(pt.m_normalWorldOnB);  // from body1 towards body0
      const Vec3 rel0 = vel(*e0) - vel(*e1);
      PairState& s = found != pairs.end() ? found->second : pairs[key];
      s.gap = gap;
      if (!s.a) {
        s.a = Ref<Collider3D>(a);
        s.b = Ref<Collider3D>(b);
      }
      s.seen = true;
      s.point = from_bt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      s.normal = first ? n0 : -n0;
      s.relative_velocity = first ? rel0 : -rel0;
    }
  }
}

void Physics3D::dispatch_contacts() {
  Impl& im = *impl_;
  im.collect_contacts();
  struct Event {
    ContactPhase phase;
    bool trigger;
    Ref<Collider3D> a, b;
    Vec3 point, normal, relative_velocity;
  };
  std::vector<Event> events;
  for (auto it = im.pairs.begin(); it != im.pairs.end();) {
    auto& [key, s] = *it;
    if (s.seen) {
      // A Stay that no component on either side would hear is not made at all.
      if (!s.reported || handled(s.a.get(), key.trigger) || handled(s.b.get(), key.trigger))
        events.push_back({s.reported ? ContactPhase::Stay : ContactPhase::Begin, key.trigger, s.a,
                          s.b, s.point, s.normal, s.relative_velocity});
      s.reported = true;
      ++it;
    } else {
      if (s.reported)
        events.push_back(
            {ContactPhase::End, key.trigger, s.a, s.b, s.point, s.normal, s.relative_velocity});
      it = im.pairs.erase(it);
    }
  }
  // Handlers may create, move or destroy anything: everything is re-checked through Refs.
  std::vector<Ref<Component>>& receivers = im.receivers;
  auto deliver = [&receivers](const Event& ev, const Ref<Collider3D>& self_ref,
                              const Ref<Collider3D>& other_ref, bool flip) {
    Collider3D* self = self_ref.get();
    Collider3D* other = other_ref.get();
    if (!self || !other || !self->live()) return;
    const Hook hook = ev.trigger ? Hook::Trigger3D : Hook::Contact3D;
    receivers.clear();
    for (SceneObject* o : contact_targets(*self))
      if (o && o->may_handle(hook))
        for (auto& c : o->components())
          if (c->overrides(hook)) receivers.emplace_back(c.get());
    Contact3D contact{self,
                      other,
                      other->body(),
                      ev.point,
                      flip ? -ev.normal : ev.normal,
                      flip ? -ev.relative_velocity : ev.relative_velocity};
    for (auto& r : receivers) {
      Component* c = r.get();
      if (!c || !c->active_and_enabled() || !self_ref || !other_ref) continue;
      if (ev.trigger) {
        c->on_trigger_3d(ev.phase, *other);
      } else {
        contact.other_body = other->body();
        c->on_contact_3d(ev.phase, contact);
      }
    }
  };
  for (const Event& ev : events) {
    deliver(ev, ev.a, ev.b, false);
    deliver(ev, ev.b, ev.a, true);
  }
}

}  // namespace pf
