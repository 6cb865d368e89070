// The 2D world: per-step syncing between transforms and bodies, the contact queue and its
// delivery after the step, and ray and point queries.
#include <algorithm>
#include <array>
#include <cmath>

#include "internal2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"

// Box2D times the parts of every step for its profile (b2World::GetProfile), reading the wall
// clock some 35 times a step. Nothing here reads that profile, and a fixed-step ride has no use
// for the clock. The library reaches its timer through the dynamic symbol table, so these
// definitions stand in for it in this process: the profile reads zero.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
  return 0;
}

namespace pf {
namespace detail {

Pose2 world_pose(const Transform& t) {
  const Vec3 p = t.position();
  return {{p.x, p.y}, turn_of(t.rotation())};
}

void wake_touching(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

b2Vec2 FixtureBuilder::point(Vec2 local) const {
  const Vec2 v = pf::scale(local, scale);
  const float c = std::cos(rel_angle), s = std::sin(rel_angle);
  return {rel_pos.x + c * v.x - s * v.y, rel_pos.y + s * v.x + c * v.y};
}

float FixtureBuilder::length_scale() const {
  return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

b2Fixture* FixtureBuilder::add(const b2Shape& shape) {
  b2FixtureDef def = material;
  def.shape = &shape;
  def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
  b2Fixture* f = body->CreateFixture(&def);
  if (f) out->push_back(f);
  return f;
}

World2D::World2D() {
  world.SetContactListener(this);
  world.SetContactFilter(this);
  world.SetDestructionListener(this);
}

World2D::~World2D() = default;

// ---- Box2D callbacks -------------------------------------------------------------------------

PairData World2D::read_contact(b2Contact* c, const Collider2D* first) {
  PairData d;
  b2Body* a = c->GetFixtureA()->GetBody();
  b2Body* b = c->GetFixtureB()->GetBody();
  const int n = c->GetManifold()->pointCount;
  b2Vec2 point = 0.5f * (a->GetWorldCenter() + b->GetWorldCenter());
  b2Vec2 normal(0, 0);
  if (n > 0) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    point.SetZero();
    for (int i = 0; i < n; ++i) point += wm.points[i];
    point *= 1.0f / static_cast<float>(n);
    normal = wm.normal;
  }
  b2Vec2 rel =
      a->GetLinearVelocityFromWorldPoint(point) - b->GetLinearVelocityFromWorldPoint(point);
  if (collider_of(c->GetFixtureA()) != first) {
    normal = -normal;
    rel = -rel;
  }
  d.point = to_pf(point);
  d.normal = to_pf(normal);
  d.rel_vel = to_pf(rel);
  return d;
}

void World2D::BeginContact(b2Contact* c) {
  b2Fixture* fa = c->GetFixtureA();
  b2Fixture* fb = c->GetFixtureB();
  Collider2D* ca = collider_of(fa);
  Collider2D* cb = collider_of(fb);
  if (!ca || !cb || ca == cb) return;
  Collider2D* first = ca->serial_ < cb->serial_ ? ca : cb;
  Collider2D* second = first == ca ? cb : ca;
  const PairKey key{first->serial_, second->serial_};
  PairState& st = pairs[key];
  st.contacts.push_back(c);
  if (st.contacts.size() > 1) return;  // another segment of a pair already touching
  st.a = first;
  st.b = second;
  st.trigger = fa->IsSensor() || fb->IsSensor();
  if (!st.trigger) st.data = read_contact(c, first);  // trigger handlers hear only who
  events.push_back({key, ContactPhase::Begin, st.a, st.b, st.trigger, st.data});
}

void World2D::EndContact(b2Contact* c) {
  Collider2D* ca = collider_of(c->GetFixtureA());
  Collider2D* cb = collider_of(c->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  const PairKey key{std::min(ca->serial_, cb->serial_), std::max(ca->serial_, cb->serial_)};
  auto it = pairs.find(key);
  if (it == pairs.end()) return;
  PairState& st = it->second;
  std::erase(st.contacts, c);
  if (!st.contacts.empty()) return;
  events.push_back({key, ContactPhase::End, st.a, st.b, st.trigger, st.data});
  pairs.erase(it);
}

// The one rule for which pairs may touch. Box2D only pairs fixtures when at least one of the
// two bodies is dynamic (b2Body::ShouldCollide runs before this filter), so kinematic or static
// bodies never touch static ground; their trigger overlaps are found by
// find_kinematic_trigger_overlaps. Restated here so it is visible, with the layer rule beside it.
bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->GetBody()->GetType() != b2_dynamicBody && b->GetBody()->GetType() != b2_dynamicBody)
    return false;
  if (!layers_touch(collider_of(a), collider_of(b))) return false;
  return b2ContactFilter::ShouldCollide(a, b);
}

bool World2D::layers_touch(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b) return true;
  const int la = a->object().layer() & 31, lb = b->object().layer() & 31;
  return (layer_mask[static_cast<size_t>(la)] >> lb) & 1u;
}

void World2D::SayGoodbye(b2Joint* joint) {
  auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
  if (j && j->joint_ == joint) {
    j->joint_ = nullptr;
    joints_waiting = true;  // made again once both bodies are back
  }
}

void World2D::SayGoodbye(b2Fixture* fixture) {
  Collider2D* c = collider_of(fixture);
  if (c && std::find(c->fixtures_.begin(), c->fixtures_.end(), fixture) != c->fixtures_.end())
    c->fixtures_lost();
}

// ---- Registry --------------------------------------------------------------------------------

void World2D::add_body(Body2D* b) {
  close_holes();
  b->slot_ = bodies.size();
  bodies.push_back(b);
  write_order_stale = true;
  special_stale = true;
}
void World2D::remove_body(Body2D* b) {
  if (b->slot_ < bodies.size() && bodies[b->slot_] == b) bodies[b->slot_] = nullptr;
  holes = true;
  write_order_stale = true;
  special_stale = true;
}
void World2D::add_standalone(Collider2D* c) {
  close_holes();
  c->slot_ = standalone.size();
  standalone.push_back(c);
}
void World2D::remove_standalone(Collider2D* c) {
  if (c->slot_ < standalone.size() && standalone[c->slot_] == c) standalone[c->slot_] = nullptr;
  holes = true;
}
void World2D::close_holes() {
  if (!std::exchange(holes, false)) return;
  std::erase(bodies, nullptr);
  std::erase(standalone, nullptr);
  for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->slot_ = i;
  for (size_t i = 0; i < standalone.size(); ++i) standalone[i]->slot_ = i;
}
void World2D::refresh_special() {
  if (!std::exchange(special_stale, false)) return;
  kinematic_bodies.clear();
  frozen_bodies.clear();
  for (Body2D* b : bodies) {
    if (!b) continue;
    if (b->s_.type == BodyType2D::Kinematic) kinematic_bodies.push_back(b);
    if (b->s_.freeze_position && b->s_.type != BodyType2D::Static) frozen_bodies.push_back(b);
  }
}
void World2D::remove_joint(Joint2D* j) {
  std::erase(joints, j);
}

void World2D::settle() {
  if (!pending.empty()) {
    std::vector<Ref<Collider2D>> list;
    list.swap(pending);
    for (auto& r : list)
      if (Collider2D* c = r.get(); c && c->live_ && !c->host_ && !c->own_body_) c->attach();
  }
  make_joints();
}

void World2D::make_joints() {
  // Only a joint that could not be made, or lost its joint, needs another try.
  if (!std::exchange(joints_waiting, false)) return;
  for (size_t i = 0; i < joints.size(); ++i) joints[i]->try_make();
}

// ---- Step ------------------------------------------------------------------------------------

void World2D::before_step() {
  settle();
  close_holes();
  // Most have not moved since their pose was taken: their stamps tell without a call.
  for (Body2D* b : bodies)
    if (b->object().transform().world_stamp() != b->last_stamp_) b->sync_from_transform();
  for (Collider2D* c : standalone)
    if (c->object().transform().world_stamp() != c->own_stamp_) c->sync_own_body();
  refresh_special();
  for (Body2D* b : frozen_bodies) {
    b->frozen_pos_ = to_pf(b->body_->GetPosition());
    b->body_->SetLinearVelocity(b2Vec2(0, 0));
  }
}

void World2D::step(float dt) {
  world.Step(dt, settings.velocity_iterations, settings.position_iterations);
  refresh_special();
  for (Body2D* b : frozen_bodies) {
    b->body_->SetTransform(to_b2(b->frozen_pos_), b->body_->GetAngle());
    b->body_->SetLinearVelocity(b2Vec2(0, 0));
  }
  const float inv_dt = dt > 0 ? 1.0f / dt : 0.0f;
  for (size_t i = 0; i < joints.size(); ++i) joints[i]->after_step(inv_dt);
  find_kinematic_trigger_overlaps();
}

namespace {

// Box2D pairs no kinematic body with a static or kinematic one, so a kinematic fixture's overlaps
// with such triggers (or its own trigger's with such solids) are found by querying its bounds.
struct KinematicTriggerQuery : b2QueryCallback {
  b2Fixture* f;
  int32 child;
  Collider2D* cf;
  std::map<PairKey, PairState>& out;
  const World2D& owner;

  KinematicTriggerQuery(b2Fixture* fixture, Collider2D* collider,
                        std::map<PairKey, PairState>& found, const World2D& world)
      : f(fixture), child(0), cf(collider), out(found), owner(world) {}

  bool ReportFixture(b2Fixture* g) override {
    Collider2D* cg = collider_of(g);
    if (!cg || cg == cf || g->GetBody() == f->GetBody()) return true;
    if (g->GetBody()->GetType() == b2_dynamicBody) return true;  // Box2D's own pair
    if (!f->IsSensor() && !g->IsSensor()) return true;
    if (!owner.layers_touch(cf, cg)) return true;
    for (int32 gc = 0; gc < g->GetShape()->GetChildCount(); ++gc) {
      if (!b2TestOverlap(f->GetShape(), child, g->GetShape(), gc, f->GetBody()->GetTransform(),
                         g->GetBody()->GetTransform()))
        continue;
      Collider2D* first = cf->creation_index() < cg->creation_index() ? cf : cg;
      Collider2D* second = first == cf ? cg : cf;
      PairState& st = out[PairKey{first->creation_index(), second->creation_index()}];
      st.a = first;
      st.b = second;
      st.trigger = true;
      st.data.point = to_pf(f->GetBody()->GetPosition());
      break;
    }
    return true;
  }
};

}  // namespace

void World2D::find_kinematic_trigger_overlaps() {
  std::map<PairKey, PairState> now;
  refresh_special();
  for (Body2D* body : kinematic_bodies) {
    if (!body->body_) continue;
    for (b2Fixture* f = body->body_->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* cf = collider_of(f);
      if (!cf) continue;
      KinematicTriggerQuery query(f, cf, now, *this);
      for (query.child = 0; query.child < f->GetShape()->GetChildCount(); ++query.child)
        world.QueryAABB(&query, f->GetAABB(query.child));
    }
  }
  for (auto& [key, st] : now)
    events.push_back({key, kinematic_triggers.count(key) ? ContactPhase::Stay : ContactPhase::Begin,
                      st.a, st.b, true, st.data});
  for (auto& [key, st] : kinematic_triggers)
    if (!now.count(key)) events.push_back({key, ContactPhase::End, st.a, st.b, true, st.data});
  kinematic_triggers.swap(now);
}

void World2D::write_back() {
  // Parents first, so a body on a child object ends where its own body is, not where its
  // parent's movement carried it. The order is kept while no body, body type or parent link
  // changes.
  const uint64_t links = Transform::hierarchy_changes();
  if (write_order_stale || links != write_order_links) {
    write_order.clear();
    for (Body2D* b : bodies) {
      if (!b || b->s_.type == BodyType2D::Static) continue;
      int depth = 0;
      for (const Transform* t = b->transform().parent(); t; t = t->parent()) ++depth;
      write_order.emplace_back(depth, b);
    }
    std::stable_sort(write_order.begin(), write_order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    write_order_stale = false;
    write_order_links = links;
  }
  for (auto& [depth, b] : write_order) {
    // A body asleep since its last write, on a transform still where that write put it, would
    // write the same values again.
    if (!b->body_->IsAwake()) {
      detail::ReadPose read;
      if (b->written_asleep_ && !b->last_pose_.moved_away(b->transform(), b->last_stamp_, read))
        continue;
      b->write_to_transform();
      b->written_asleep_ = true;
      continue;
    }
    b->written_asleep_ = false;
    b->write_to_transform();
  }
}

// ---- Contact delivery ------------------------------------------------------------------------

namespace {

// The objects a collider's contacts go to: its own and its body's.
std::array<SceneObject*, 2> contact_targets(const Collider2D& c) {
  Body2D* host = c.body();
  SceneObject* second = host && &host->object() != &c.object() ? &host->object() : nullptr;
  return {&c.object(), second};
}

}  // namespace

bool World2D::handled(const Collider2D& c, bool trigger) {
  const Hook hook = trigger ? Hook::Trigger2D : Hook::Contact2D;
  for (SceneObject* o : contact_targets(c))
    if (o && o->may_handle(hook)) return true;
  return false;
}

void World2D::deliver(const PairEvent& ev, bool first_side) {
  Collider2D* self = first_side ? ev.a.get() : ev.b.get();
  Collider2D* other = first_side ? ev.b.get() : ev.a.get();
  if (!self || !other) return;
  const Hook hook = ev.trigger ? Hook::Trigger2D : Hook::Contact2D;
  const std::array<SceneObject*, 2> objects = contact_targets(*self);
  // Nothing on this side hears it. (Only a handler could change that, and none has run yet.)
  if (!(objects[0] && objects[0]->may_handle(hook)) && !(objects[1] && objects[1]->may_handle(hook)))
    return;
  Contact2D contact;
  if (!ev.trigger) {
    contact.self = self;
    contact.other = other;
    contact.other_body = other->body();
    contact.point = ev.data.point;
    contact.normal = first_side ? -ev.data.normal : ev.data.normal;
    contact.relative_velocity = first_side ? ev.data.rel_vel : -ev.data.rel_vel;
  }

  // Handlers may switch off or destroy anything, so what is reached after one has run is
  // reached through a handle: the second object, every receiver after the first, and the other
  // collider (the event's own handle: the event outlives the delivery unchanged).
  const Ref<SceneObject> second(objects[1]);
  const Ref<Collider2D>& other_ref = first_side ? ev.b : ev.a;
  // False once the other collider is gone: nothing more is told.
  auto tell = [&](Component* c) {
    if (!c || !c->active_and_enabled()) return true;
    if (!other_ref) return false;
    if (ev.trigger) {
      c->on_trigger_2d(ev.phase, *other);
    } else {
      c->on_contact_2d(ev.phase, contact);
    }
    return true;
  };
  for (int k = 0; k < 2; ++k) {
    SceneObject* target = k == 0 ? objects[0] : second.get();
    if (!target || !target->may_handle(hook)) continue;
    Component* first = nullptr;
    size_t count = 0;
    for (auto& c : target->components())
      if (c->overrides(hook) && count++ == 0) first = c.get();
    if (count == 0) continue;
    if (count == 1) {
      if (!tell(first)) return;
      continue;
    }
    receivers.clear();
    for (auto& c : target->components())
      if (c->overrides(hook)) receivers.emplace_back(c.get());
    for (size_t i = 0; i < receivers.size(); ++i)
      if (!tell(receivers[i].get())) return;
  }
}

namespace {

// Stable, as std::stable_sort, but without its buffer for the few, mostly ordered events of a step.
void sort_by_pair(std::vector<PairEvent>& evs) {
  if (evs.size() > 64) {
    std::stable_sort(evs.begin(), evs.end(),
                     [](const PairEvent& x, const PairEvent& y) { return x.key < y.key; });
    return;
  }
  for (size_t i = 1; i < evs.size(); ++i) {
    if (!(evs[i].key < evs[i - 1].key)) continue;
    PairEvent moving = std::move(evs[i]);
    size_t j = i;
    for (; j > 0 && moving.key < evs[j - 1].key; --j) evs[j] = std::move(evs[j - 1]);
    evs[j] = std::move(moving);
  }
}

}  // namespace

void World2D::dispatch() {
  // The lists keep their storage between steps; a dispatch started from inside a handler would
  // find them taken and use fresh ones.
  std::vector<PairEvent> evs;
  evs.swap(spare_events);
  evs.swap(events);  // events takes the emptied storage
  std::vector<PairKey> begun;
  begun.swap(spare_begun);
  begun.clear();
  for (auto& e : evs)
    if (e.phase == ContactPhase::Begin) begun.push_back(e.key);
  std::sort(begun.begin(), begun.end());

  for (auto& [key, st] : pairs) {
    Collider2D* a = st.a.get();
    Collider2D* b = st.b.get();
    if (!a || !b || st.contacts.empty()) continue;
    const bool trigger_now = a->s_.trigger || b->s_.trigger;
    if (trigger_now != st.trigger) {
      // A collider switched between trigger and solid while touching: Box2D keeps the contact
      // going, but handlers see the old kind end and the new one begin.
      evs.push_back({key, ContactPhase::End, st.a, st.b, st.trigger, st.data});
      st.trigger = trigger_now;
      st.data = read_contact(st.contacts.front(), a);
      evs.push_back({key, ContactPhase::Begin, st.a, st.b, st.trigger, st.data});
      continue;
    }
    if (std::binary_search(begun.begin(), begun.end(), key)) continue;
    // A Stay that no component on either side would hear is not made at all.
    if (!handled(*a, st.trigger) && !handled(*b, st.trigger)) continue;
    // Trigger handlers are told only who the other is.
    if (!st.trigger) st.data = read_contact(st.contacts.front(), a);
    evs.push_back({key, ContactPhase::Stay, st.a, st.b, st.trigger, st.data});
  }
  sort_by_pair(evs);

  // Handlers may switch things off or destroy them: each event holds Refs and is skipped once
  // either collider is gone (or, except for End, no longer in the world).
  for (auto& ev : evs) {
    if (!ev.a || !ev.b) continue;
    if (ev.phase != ContactPhase::End && (!ev.a->live_ || !ev.b->live_)) continue;
    deliver(ev, true);
    deliver(ev, false);
  }
  evs.clear();
  if (spare_events.capacity() < evs.capacity()) spare_events.swap(evs);
  if (spare_begun.capacity() < begun.capacity()) spare_begun.swap(begun);
}

}  // namespace detail

// ---- The system ------------------------------------------------------------------------------

Physics2D::Physics2D(Engine&) : impl_(std::make_unique<detail::World2D>()) {
  set_settings(impl_->settings);
}

Physics2D::~Physics2D() = default;

b2World& Physics2D::vendor_world() {
  return impl_->world;
}

const Physics2DSettings& Physics2D::settings() const {
  return impl_->settings;
}

void Physics2D::set_settings(const Physics2DSettings& settings) {
  impl_->settings = settings;
  impl_->world.SetGravity(detail::to_b2(settings.gravity));
}

void Physics2D::set_layers_collide(int a, int b, bool on) {
  if (a < 0 || a >= k_layer_count || b < 0 || b >= k_layer_count) return;
  auto& m = impl_->layer_mask;
  const uint32_t bit_a = 1u << a, bit_b = 1u << b;
  auto& ra = m[static_cast<size_t>(a)];
  auto& rb = m[static_cast<size_t>(b)];
  ra = on ? (ra | bit_b) : (ra & ~bit_b);
  rb = on ? (rb | bit_a) : (rb & ~bit_a);
  // Pairs already touching are looked at again, so a switch takes effect at the next step.
  for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics2D::layers_collide(int a, int b) const {
  if (a < 0 || a >= k_layer_count || b < 0 || b >= k_layer_count) return true;
  return (impl_->layer_mask[static_cast<size_t>(a)] >> b) & 1u;
}

void Physics2D::before_step(float) {
  impl_->before_step();
}
void Physics2D::step(float dt) {
  impl_->step(dt);
}
void Physics2D::write_back() {
  impl_->write_back();
}
void Physics2D::dispatch_contacts() {
  impl_->dispatch();
}

Hit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float length) {
  impl_->settle();
  const Vec2 dir = normalized(direction);
  if (!(length > 1e-6f) || dir == Vec2{}) return {};
  struct Closest : b2RayCastCallback {
    Hit2D hit;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      Collider2D* c = detail::collider_of(f);
      if (f->IsSensor() || !c) return -1;  // triggers are not in the way of rays
      hit.collider = c;
      hit.point = detail::to_pf(p);
      hit.normal = detail::to_pf(n);
      fraction = frac;
      return frac;
    }
  } cb;
  impl_->world.RayCast(&cb, detail::to_b2(origin), detail::to_b2(origin + dir * length));
  if (cb.hit) cb.hit.distance = cb.fraction * length;
  return cb.hit;
}

std::vector<Collider2D*> Physics2D::overlap_point(Vec2 point) {
  impl_->settle();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*> out;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = detail::collider_of(f);
      if (c && f->TestPoint(p) && std::find(out.begin(), out.end(), c) == out.end())
        out.push_back(c);
      return true;
    }
  } q;
  q.p = detail::to_b2(point);
  b2AABB box;
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&q, box);
  std::sort(q.out.begin(), q.out.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->creation_index() < b->creation_index();
  });
  return q.out;
}

Hit2D raycast_2d(Vec2 origin, Vec2 direction, float length) {
  return Engine::current().system<Physics2D>().raycast(origin, direction, length);
}

std::vector<Collider2D*> overlap_point_2d(Vec2 point) {
  return Engine::current().system<Physics2D>().overlap_point(point);
}

}  // namespace pf
