// The 3D world's Bullet plumbing: object bookkeeping, bodies, the per-step hooks and rays.
#include "platform/physics3d/physics3d.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "internal3d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

using detail::ChildShape3D;
using detail::Entry3D;
using detail::from_bt;
using detail::shift;
using detail::to_bt;

namespace {

bool valid_layer(int l) {
  return l >= 0 && l < Physics3D::k_layer_count;
}
int clamp_layer(int l) {
  return l < 0 ? 0 : (l >= Physics3D::k_layer_count ? 31 : l);
}

bool same_pose(Vec3 p, Quat q, Vec3 p2, Quat q2) {
  return p == p2 && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

int depth_of(const SceneObject& o) {
  int d = 0;
  for (const SceneObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

// ---- Impl: structure ---------------------------------------------------------------------------

Physics3D::Impl::Impl(Physics3D& o) : owner(o) {
  world.setInternalTickCallback(&Impl::post_tick, this, false);
  dispatcher.setNearCallback(&Impl::near_callback);
  // Only awake objects move, and every other move (a teleport, a shape or layer change, a
  // static collider set moving) refreshes its bounds itself; refreshing the resting ground's
  // bounds every step was most of what the broadphase did. The bounds a resting object keeps
  // are made as a refresh would make them (see add_to_world and step).
  world.setForceUpdateAllAabbs(false);
}

Physics3D::Impl::~Impl() {
  // Components release their objects before the systems go; anything left is only unhooked.
  for (auto& e : entries)
    if (e->in_world) world.removeRigidBody(e->rigid.get());
}

Entry3D& Physics3D::Impl::new_entry(Entry3D::Kind kind, SceneObject& object) {
  auto e = std::make_unique<Entry3D>();
  e->kind = kind;
  e->object = &object;
  e->layer = clamp_layer(object.layer());
  e->compound = std::make_unique<btCompoundShape>();
  Transform& t = object.transform();
  e->last_pos = t.position();
  e->last_rot = t.rotation();
  e->pose_stamp = t.world_stamp();
  e->motion = std::make_unique<detail::PoseState>(to_bt(e->last_pos, e->last_rot));
  btRigidBody::btRigidBodyConstructionInfo info(0, e->motion.get(), e->compound.get(),
                                                btVector3(0, 0, 0));
  e->rigid = std::make_unique<btRigidBody>(info);
  e->rigid->setUserPointer(e.get());
  entries.push_back(std::move(e));
  write_order_stale = true;
  return *entries.back();
}

void Physics3D::Impl::delete_entry(Entry3D& e) {
  remove_from_world(e);
  auto it = std::find_if(entries.begin(), entries.end(), [&](auto& p) { return p.get() == &e; });
  if (it != entries.end()) entries.erase(it);
  write_order_stale = true;
}

void Physics3D::Impl::add_to_world(Entry3D& e) {
  if (e.in_world) return;
  const uint32_t group = 1u << e.layer;
  const uint32_t mask = owner.masks_[static_cast<size_t>(e.layer)];
  world.addRigidBody(e.rigid.get(), static_cast<int>(group), static_cast<int>(mask));
  e.in_world = true;
  parked_stale = true;
  // Insertion leaves out the contact margin that every refresh adds.
  world.updateSingleAabb(e.rigid.get());
  // A sleeping body re-inserted would find no contacts until something woke it.
  if (e.kind == Entry3D::Kind::Body && !e.body->kinematic_) e.rigid->activate(true);
}

void Physics3D::Impl::remove_from_world(Entry3D& e) {
  if (!e.in_world) return;
  wake_neighbours(e);
  world.removeRigidBody(e.rigid.get());
  e.in_world = false;
  parked_stale = true;
}

void Physics3D::Impl::wake_neighbours(const Entry3D& e) {
  // Bullet leaves a sleeping body asleep when what it rests on goes away, so it would hover.
  const btBroadphaseProxy* self = e.rigid->getBroadphaseHandle();
  if (!self) return;
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphasePair& p = pairs[i];
    const btBroadphaseProxy* other = p.m_pProxy0 == self   ? p.m_pProxy1
                                     : p.m_pProxy1 == self ? p.m_pProxy0
                                                           : nullptr;
    // activate() without force leaves static and kinematic objects alone.
    if (other) static_cast<btCollisionObject*>(other->m_clientObject)->activate();
  }
}

void Physics3D::Impl::readd(Entry3D& e) {
  if (!e.in_world) return;
  remove_from_world(e);
  add_to_world(e);
}

Body3D* Physics3D::Impl::nearest_live_body(const Collider3D& c) const {
  for (const SceneObject* o = &c.object(); o; o = o->parent())
    for (Body3D* b : o->get_all<Body3D>())
      if (b->entry_) return b;
  return nullptr;
}

void Physics3D::Impl::apply_body_settings(Body3D& b) {
  Entry3D& e = *b.entry_;
  btRigidBody& r = *e.rigid;
  const bool was_in = e.in_world;
  remove_from_world(e);
  write_order_stale = true;  // a body that turns kinematic is no longer written back
  joints_settled = false;    // its hinges may have work again, or none
  e.kinematic = b.kinematic_;
  if (b.kinematic_) {
    r.setMassProps(0, btVector3(0, 0, 0));
    r.setCollisionFlags((r.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                        btCollisionObject::CF_KINEMATIC_OBJECT);
    r.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.inertia_set_) {
      inertia = to_bt(b.inertia_);
    } else if (e.children.empty()) {
      // No shape yet: behave like a half-metre sphere so the body can still turn.
      inertia.setValue(0.1f, 0.1f, 0.1f);
      inertia *= b.mass_;
    } else if (e.children.size() == 1 &&
               e.children[0].offset.getBasis() == btMatrix3x3::getIdentity()) {
      // One unrotated shape: its exact inertia, moved to the centre of mass.
      e.children[0].shape->calculateLocalInertia(b.mass_, inertia);
      const btVector3 d = e.children[0].offset.getOrigin() - e.com;
      inertia += b.mass_ * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                     d.x() * d.x() + d.y() * d.y());
    } else {
      e.compound->calculateLocalInertia(b.mass_, inertia);
    }
    r.setCollisionFlags(r.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                  btCollisionObject::CF_STATIC_OBJECT));
    r.setMassProps(b.mass_, inertia);
    if (r.getActivationState() == DISABLE_DEACTIVATION) r.forceActivationState(ACTIVE_TAG);
  }
  r.updateInertiaTensor();
  r.setDamping(0, 0);  // drag is the layer's own formula, applied after each step
  if (b.gravity_) {
    r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(to_bt(owner.settings_.gravity));
  } else {
    r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(btVector3(0, 0, 0));
  }
  apply_factors(b);
  const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  r.setFlags(b.gyroscopic_ ? r.getFlags() | gyro : r.getFlags() & ~gyro);
  const int anchor = btCollisionObject::CF_HAS_FRICTION_ANCHOR;
  r.setCollisionFlags(b.friction_anchor_ ? r.getCollisionFlags() | anchor
                                         : r.getCollisionFlags() & ~anchor);
  float smallest_half = 0;
  if (b.ccd_ && !e.children.empty()) {
    btVector3 lo, hi;
    r.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    smallest_half = std::min({half.x(), half.y(), half.z()});
  }
  r.setCcdMotionThreshold(0.5f * smallest_half);
  r.setCcdSweptSphereRadius(0.9f * smallest_half);
  if (was_in) add_to_world(e);
}

void Physics3D::Impl::apply_factors(Body3D& b) {
  btRigidBody& r = *b.entry_->rigid;
  const auto& f = b.freeze_;
  const btVector3 linear(f[0] ? 0 : 1, f[1] ? 0 : 1, f[2] ? 0 : 1);
  const btVector3 angular(f[3] ? 0 : 1, f[4] ? 0 : 1, f[5] ? 0 : 1);
  r.setLinearFactor(linear);
  r.setAngularFactor(angular);
  // Bullet keeps integrating a stored velocity along a locked axis; drop it.
  r.setLinearVelocity(r.getLinearVelocity() * linear);
  r.setAngularVelocity(r.getAngularVelocity() * angular);
}

void Physics3D::Impl::apply_material(Entry3D& e) {
  const Collider3D* first = nullptr;
  for (const auto& ch : e.children)
    if (!ch.collider->trigger_) {
      first = ch.collider;
      break;
    }
  const SurfaceMaterial3D m = first ? first->material_ : SurfaceMaterial3D{};
  e.rigid->setFriction(m.friction);
  e.rigid->setRollingFriction(m.rolling_friction);
  e.rigid->setRestitution(m.restitution);
}

void Physics3D::Impl::make_body(Body3D& b) {
  Entry3D& e = new_entry(Entry3D::Kind::Body, b.object());
  e.body = &b;
  b.entry_ = &e;
  b.system_ = &owner;
  rebuild_shape(e);
  e.rigid->setLinearVelocity(to_bt(b.initial_velocity_));
  e.rigid->setAngularVelocity(to_bt(b.initial_angular_velocity_));
  add_to_world(e);
  // Colliders already live below this body now belong to it, unless a nearer body owns them.
  for (Collider3D* c : b.object().get_all_in_children<Collider3D>()) {
    if (!c->entry_ || c->body_ == &b || nearest_live_body(*c) != &b) continue;
    detach_collider(*c);
    attach_collider(*c);
  }
  ensure_joints();
}

void Physics3D::Impl::release_body(Body3D& b, bool quiet) {
  Entry3D* e = b.entry_;
  if (!e) return;
  release_joints_of(b);
  std::vector<Collider3D*> riders;
  for (auto& ch : e->children) {
    ch.collider->entry_ = nullptr;
    ch.collider->body_ = nullptr;
    riders.push_back(ch.collider);
  }
  e->children.clear();
  std::vector<Entry3D*> following;
  for (auto& other : entries)
    if (other->kind == Entry3D::Kind::Free && other->body == &b) following.push_back(other.get());
  for (Entry3D* f : following) {
    Collider3D* c = f->collider_at(0);
    c->entry_ = nullptr;
    c->body_ = nullptr;
    riders.push_back(c);
    delete_entry(*f);
  }
  b.entry_ = nullptr;
  delete_entry(*e);
  if (quiet) return;
  // The colliders fall back to a body further up, or stand on their own.
  for (Collider3D* c : riders)
    if (c->active_and_enabled()) attach_collider(*c);
}

void Physics3D::Impl::attach_collider(Collider3D& c) {
  if (c.entry_) return;
  c.system_ = &owner;
  Body3D* b = nearest_live_body(c);
  if (b && !c.trigger_) {
    Entry3D& e = *b->entry_;
    ChildShape3D child;
    build_child(child, c, false);
    const Transform& bt = b->object().transform();
    const Transform& ct = c.object().transform();
    const Quat inv = inverse(bt.rotation());
    const Vec3 centre = ct.to_world(c.centre_);
    child.offset = to_bt(inv * (centre - bt.position()), normalized(inv * ct.rotation()));
    e.children.push_back(std::move(child));
    c.entry_ = &e;
    c.body_ = b;
    rebuild_shape(e);
    return;
  }
  Entry3D& e = new_entry(Entry3D::Kind::Free, c.object());
  e.body = b;
  ChildShape3D child;
  build_child(child, c, b == nullptr);
  child.offset = shift(to_bt(scale(c.centre_, c.object().transform().lossy_scale())));
  e.children.push_back(std::move(child));
  c.entry_ = &e;
  c.body_ = b;
  if (c.trigger_)
    e.rigid->setCollisionFlags(e.rigid->getCollisionFlags() |
                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
  rebuild_shape(e);
  if (b) {
    // A trigger riding on a body moves every step and never reports its own body.
    e.rigid->setIgnoreCollisionCheck(b->entry_->rigid.get(), true);
    make_moving(e);
  }
  add_to_world(e);
}

void Physics3D::Impl::detach_collider(Collider3D& c) {
  Entry3D* e = c.entry_;
  if (!e) return;
  c.entry_ = nullptr;
  c.body_ = nullptr;
  if (e->kind == Entry3D::Kind::Body) {
    std::erase_if(e->children, [&](const ChildShape3D& ch) { return ch.collider == &c; });
    rebuild_shape(*e);
  } else {
    delete_entry(*e);
  }
}

void Physics3D::Impl::make_moving(Entry3D& e) {
  if (e.moving) return;
  const bool was_in = e.in_world;
  remove_from_world(e);
  btRigidBody& r = *e.rigid;
  r.setCollisionFlags((r.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                      btCollisionObject::CF_KINEMATIC_OBJECT);
  r.forceActivationState(DISABLE_DEACTIVATION);
  e.moving = true;
  if (was_in) add_to_world(e);
}

void Physics3D::Impl::sync_free_pose(Entry3D& e, bool force) {
  const Transform& t = e.object->transform();
  const bool unread = t.world_stamp() != e.pose_stamp;
  const Vec3 p = unread ? t.position() : e.last_pos;
  const Quat q = unread ? t.rotation() : e.last_rot;
  e.pose_stamp = t.world_stamp();
  if (!force && same_pose(p, q, e.last_pos, e.last_rot)) {
    if (e.moving) e.motion->setWorldTransform(e.rigid->getWorldTransform());
    return;
  }
  make_moving(e);
  e.last_pos = p;
  e.last_rot = q;
  const btTransform tf = to_bt(p, normalized(q));
  // The motion state drives the kinematic step (and its velocity); the direct write keeps rays
  // and bounds right until then.
  e.motion->setWorldTransform(tf);
  e.rigid->setWorldTransform(tf);
  if (e.in_world) world.updateSingleAabb(e.rigid.get());
}

// ---- Physics3D ---------------------------------------------------------------------------------

Physics3D::Physics3D(Engine& engine) : engine_(engine) {
  masks_.fill(~0u);
  impl_ = std::make_unique<Impl>(*this);
  set_settings(settings_);
}

Physics3D::~Physics3D() = default;

btDiscreteDynamicsWorld& Physics3D::vendor_world() {
  return impl_->world;
}

void Physics3D::set_settings(const Physics3DSettings& s) {
  settings_ = s;
  settings_.solver_iterations = std::max(1, s.solver_iterations);
  impl_->world.getSolverInfo().m_numIterations = settings_.solver_iterations;
  // Bullet hands the new gravity only to awake bodies, so wake the ones that use it first.
  for (auto& e : impl_->entries)
    if (e->kind == Entry3D::Kind::Body && !e->body->kinematic_ && e->body->gravity_)
      e->rigid->activate(true);
  impl_->world.setGravity(to_bt(settings_.gravity));
}

void Physics3D::set_gravity(Vec3 g) {
  Physics3DSettings s = settings_;
  s.gravity = g;
  set_settings(s);
}

void Physics3D::set_layers_collide(int a, int b, bool collide) {
  if (!valid_layer(a) || !valid_layer(b)) {
    log::error("set_layers_collide: layer out of range");
    return;
  }
  const uint32_t before_a = masks_[static_cast<size_t>(a)];
  const uint32_t before_b = masks_[static_cast<size_t>(b)];
  auto set_bit = [&](int row, int bit) {
    uint32_t& m = masks_[static_cast<size_t>(row)];
    m = collide ? (m | (1u << bit)) : (m & ~(1u << bit));
  };
  set_bit(a, b);
  set_bit(b, a);
  if (masks_[static_cast<size_t>(a)] != before_a || masks_[static_cast<size_t>(b)] != before_b)
    refilter_layers(a, b);
}

void Physics3D::refilter_layers(int a, int b) {
  for (auto& e : impl_->entries)
    if (e->layer == a || e->layer == b) impl_->readd(*e);
}

bool Physics3D::layers_collide(int a, int b) const {
  if (!valid_layer(a) || !valid_layer(b)) return false;
  return (masks_[static_cast<size_t>(a)] >> b) & 1u;
}

uint32_t Physics3D::collision_mask(int layer) const {
  return valid_layer(layer) ? masks_[static_cast<size_t>(layer)] : 0u;
}

int Physics3D::layer_by_name(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < k_layer_count; ++i)
    if (layer_names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

void Physics3D::set_layer_name(int layer, std::string name) {
  if (!valid_layer(layer)) {
    log::error("set_layer_name: layer out of range");
    return;
  }
  layer_names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Physics3D::layer_name(int layer) const {
  static const std::string none;
  return valid_layer(layer) ? layer_names_[static_cast<size_t>(layer)] : none;
}

void Physics3D::before_step(float /*dt*/) {
  impl_->ensure_joints();
  // An entry takes its object's layer when made, so while no layer changed anywhere since the
  // last step none needs reading.
  const uint64_t layer_changes = SceneObject::layer_changes();
  const bool layers_moved = layer_changes != impl_->layers_seen;
  impl_->layers_seen = layer_changes;
  for (auto& ep : impl_->entries) {
    Entry3D& e = *ep;
    if (layers_moved) {
      const int layer = clamp_layer(e.object->layer());
      if (layer != e.layer) {
        e.layer = layer;
        impl_->readd(e);
      }
    }
    if (e.kind == Entry3D::Kind::Free) {
      // A static collider whose transform stands, as most do: what sync_free_pose would find.
      if (!e.moving && e.object->transform().world_stamp() == e.pose_stamp &&
          same_pose(e.last_pos, e.last_rot, e.last_pos, e.last_rot))
        continue;
      impl_->sync_free_pose(e, false);
      continue;
    }
    // Bodies: kinematic ones follow their transform every step; dynamic ones only when code
    // moved the object (or a parent) since the layer last wrote it, keeping their velocity.
    // A transform whose stamp stands is where the layer last saw it.
    const Transform& t = e.object->transform();
    const uint64_t stamp = t.world_stamp();
    bool moved = false;
    if (stamp != e.pose_stamp) {
      const Vec3 p = t.position();
      const Quat q = t.rotation();
      moved = !same_pose(p, q, e.last_pos, e.last_rot);
      e.last_pos = p;
      e.last_rot = q;
      e.pose_stamp = stamp;
    }
    btRigidBody& r = *e.rigid;
    if (e.kinematic) {
      if (e.tf_stamp != stamp) {
        e.kinematic_tf = to_bt(e.last_pos, normalized(e.last_rot)) * shift(e.com);
        e.tf_stamp = stamp;
      }
      e.motion->setWorldTransform(e.kinematic_tf);
    } else if (moved) {
      const btTransform tf = to_bt(e.last_pos, normalized(e.last_rot)) * shift(e.com);
      r.setWorldTransform(tf);
      r.setInterpolationWorldTransform(tf);
      e.motion->setWorldTransform(tf);
      r.activate(true);
      if (e.in_world) impl_->world.updateSingleAabb(&r);
    }
    e.pre_step_velocity = r.getLinearVelocity();
  }
}

void Physics3D::step(float dt) {
  impl_->step_wheels(dt);
  impl_->world.stepSimulation(dt, 0);
  // A body falls asleep after its bounds were made for the step, before it moved: once more
  // where it came to rest.
  btAlignedObjectArray<btRigidBody*>& moving = impl_->world.getNonStaticRigidBodies();
  for (int i = 0; i < moving.size(); ++i) {
    btRigidBody* r = moving[i];
    auto* e = static_cast<Entry3D*>(r->getUserPointer());
    if (r->isActive()) {
      e->asleep_bounds = false;
    } else if (!e->asleep_bounds) {
      e->asleep_bounds = true;
      impl_->world.updateSingleAabb(r);
    }
  }
}

void Physics3D::write_back() {
  // Parents first; the order is kept while no body, body kind or parent link changes.
  Impl& im = *impl_;
  const uint64_t links = Transform::hierarchy_changes();
  if (im.write_order_stale || links != im.write_order_links) {
    im.write_order.clear();
    for (auto& e : im.entries)
      if (e->kind == Entry3D::Kind::Body && !e->body->kinematic_)
        im.write_order.emplace_back(depth_of(*e->object), e.get());
    std::stable_sort(im.write_order.begin(), im.write_order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    im.write_order_stale = false;
    im.write_order_links = links;
  }
  for (auto& [depth, e] : im.write_order) {
    const btTransform pose = impl_->object_pose(*e);
    const Vec3 p = from_bt(pose.getOrigin());
    const Quat q = from_bt(pose.getRotation());
    Transform& t = e->object->transform();
    if (same_pose(p, q, e->last_pos, e->last_rot)) continue;
    t.set_position(p);
    t.set_rotation(q);
    e->last_pos = t.position();
    e->last_rot = t.rotation();
    e->pose_stamp = t.world_stamp();
  }
}

// ---- Rays --------------------------------------------------------------------------------------

namespace detail {

namespace {

bool same_bits(const btVector3& a, const btVector3& b) {
  return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0;
}
bool same_bits(const btTransform& a, const btTransform& b) {
  return same_bits(a.getOrigin(), b.getOrigin()) && same_bits(a.getBasis()[0], b.getBasis()[0]) &&
         same_bits(a.getBasis()[1], b.getBasis()[1]) && same_bits(a.getBasis()[2], b.getBasis()[2]);
}
bool finite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// The broadphase's stage lists, kept as btDbvtBroadphase keeps them: a proxy joins at the head.
void unlink_proxy(btDbvtProxy* p, btDbvtProxy*& list) {
  if (p->links[0]) {
    p->links[0]->links[1] = p->links[1];
  } else {
    list = p->links[1];
  }
  if (p->links[1]) p->links[1]->links[0] = p->links[0];
}
void link_proxy(btDbvtProxy* p, btDbvtProxy*& list) {
  p->links[0] = nullptr;
  p->links[1] = list;
  if (list) list->links[0] = p;
  list = p;
}

}  // namespace

void World3D::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if ((m_forceUpdateAllAabbs || o->isActive()) && !meets_nothing(*o)) refresh_bounds(*o);
  }
}

// A kinematic body standing still (a track piece waiting for its trigger) would get the same
// bounds from the same shape and pose every step. Bullet's refresh then finds them inside the
// proxy's leaf and changes nothing in the trees: it only counts the call and moves the proxy to
// the head of the current stage's list (keeping it out of the static set). That is all done
// here, in the same order; anything else goes through Bullet.
void World3D::refresh_bounds(btCollisionObject& o) {
  auto* e = static_cast<Entry3D*>(o.getUserPointer());
  auto* proxy = static_cast<btDbvtProxy*>(o.getBroadphaseHandle());
  const bool still = e && dbvt && proxy && o.isStaticOrKinematicObject();
  if (still && e->bounds_known && e->bounds_shape == o.getCollisionShape() &&
      e->bounds_threshold == gContactBreakingThreshold &&
      e->bounds_processing == o.getContactProcessingThreshold() &&
      same_bits(e->bounds_pose, o.getWorldTransform()) &&
      proxy->stage != btDbvtBroadphase::STAGECOUNT) {
    const btDbvtVolume box = btDbvtVolume::FromMM(e->bounds_min, e->bounds_max);
    if (Intersect(proxy->leaf->volume, box) && proxy->leaf->volume.Contain(box)) {
      ++dbvt->m_updates_call;
      unlink_proxy(proxy, dbvt->m_stageRoots[proxy->stage]);
      proxy->m_aabbMin = e->bounds_min;
      proxy->m_aabbMax = e->bounds_max;
      proxy->stage = dbvt->m_stageCurrent;
      link_proxy(proxy, dbvt->m_stageRoots[dbvt->m_stageCurrent]);
      return;
    }
  }
  updateSingleAabb(&o);
  if (!still) return;
  // Still active: the bounds were handed to the broadphase (an oversized object is switched off
  // instead). Only finite bounds are kept, so the tests above mean what Bullet's do.
  e->bounds_known = o.isActive() && finite(proxy->m_aabbMin) && finite(proxy->m_aabbMax);
  e->bounds_pose = o.getWorldTransform();
  e->bounds_shape = o.getCollisionShape();
  e->bounds_threshold = gContactBreakingThreshold;
  e->bounds_processing = o.getContactProcessingThreshold();
  e->bounds_min = proxy->m_aabbMin;
  e->bounds_max = proxy->m_aabbMax;
}

// Bullet makes a kinematic body's velocities each step from where it was and where its motion
// state now puts it. A body that stood still (a track piece waiting for its trigger) would get
// the same velocities from the same poses again: they are kept instead, unless anything about
// the body differs from when they were made.
// Bullet looks through every object for kinematic ones; a kinematic body is never static, and
// no body changes kind while in this world (see Physics3D::Impl::apply_body_settings), so the
// moving bodies hold them all. Each body's save is its own, so the order does not matter.
void World3D::saveKinematicState(btScalar dt) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
    auto* e = static_cast<Entry3D*>(body->getUserPointer());
    const PoseState* motion =
        e && body->getMotionState() == e->motion.get() ? e->motion.get() : nullptr;
    if (motion && e->rest_known && dt != 0 &&
        same_bits(motion->pose(), e->rest_drawn) &&
        same_bits(body->getWorldTransform(), e->rest_pose) &&
        same_bits(body->getInterpolationWorldTransform(), e->rest_pose) &&
        same_bits(body->getLinearVelocity(), e->rest_velocity) &&
        same_bits(body->getAngularVelocity(), e->rest_angular_velocity) &&
        same_bits(body->getInterpolationLinearVelocity(), e->rest_velocity) &&
        same_bits(body->getInterpolationAngularVelocity(), e->rest_angular_velocity))
      continue;
    const btTransform before = body->getInterpolationWorldTransform();
    body->saveKinematicState(dt);
    if (!motion) continue;
    e->rest_known = dt != 0 && same_bits(body->getWorldTransform(), before);
    if (!e->rest_known) continue;  // the rest is read only while it is known
    e->rest_pose = body->getWorldTransform();
    e->rest_drawn = motion->pose();
    e->rest_velocity = body->getLinearVelocity();
    e->rest_angular_velocity = body->getAngularVelocity();
  }
}

btScalar ClosestSolidRay::addSingleResult(btCollisionWorld::LocalRayResult& r,
                                          bool normal_in_world) {
  const auto* e = static_cast<const Entry3D*>(r.m_collisionObject->getUserPointer());
  const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
  Collider3D* c = e->collider_at(index);
  if (!c || c->trigger()) return m_closestHitFraction;
  const int layer = c->object().layer();
  if (layer < 0 || layer >= 32 || !((layer_mask >> layer) & 1u)) return m_closestHitFraction;
  const btVector3 n =
      normal_in_world ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  // Only surfaces the ray enters count; a shape around the origin is not a hit.
  if (n.dot(direction) >= 0) return m_closestHitFraction;
  if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
  m_closestHitFraction = r.m_hitFraction;
  m_collisionObject = r.m_collisionObject;
  collider = c;
  normal = n;
  return r.m_hitFraction;
}

}  // namespace detail

Hit3D Physics3D::raycast(const Ray3& ray, float max_length, uint32_t layer_mask) {
  const Vec3 dir = normalized(ray.direction);
  if (dir == Vec3{} || !(max_length > 0)) return {};
  const float length = std::min(max_length, k_max_ray_length);
  const btVector3 from = to_bt(ray.origin);
  const btVector3 to = to_bt(ray.origin + dir * length);
  detail::ClosestSolidRay cb;
  cb.layer_mask = layer_mask;
  cb.direction = to_bt(dir);
  cb.m_collisionFilterGroup = -1;
  cb.m_collisionFilterMask = -1;
  impl_->ray_test(from, to, cb);
  if (!cb.collider) return {};
  Hit3D hit;
  hit.collider = cb.collider;
  hit.distance = cb.m_closestHitFraction * length;
  hit.point = ray.origin + dir * hit.distance;
  hit.normal = normalized(from_bt(cb.normal));
  return hit;
}

void Physics3D::Impl::ray_test(const btVector3& from, const btVector3& to,
                               detail::ClosestSolidRay& ray) {
  world.rayTest(from, to, ray);
  if (parked_stale) {
    parked.clear();
    for (auto& e : entries)
      if (e->in_world && detail::meets_nothing(*e->rigid)) parked.push_back(e.get());
    parked_stale = false;
  }
  const btTransform from_tf(btQuaternion::getIdentity(), from);
  const btTransform to_tf(btQuaternion::getIdentity(), to);
  for (Entry3D* e : parked) {
    btRigidBody& r = *e->rigid;
    if (ray.m_closestHitFraction == 0) return;
    if (&r == ray.skip) continue;
    btVector3 lo, hi, normal;
    r.getCollisionShape()->getAabb(r.getWorldTransform(), lo, hi);
    btScalar entry = 1;
    if (!btRayAabb(from, to, lo, hi, entry, normal)) continue;
    btCollisionWorld::rayTestSingle(from_tf, to_tf, &r, r.getCollisionShape(),
                                    r.getWorldTransform(), ray);
  }
}

Hit3D raycast_3d(const Ray3& ray, float max_length, uint32_t layer_mask) {
  return Engine::current().system<Physics3D>().raycast(ray, max_length, layer_mask);
}

}  // namespace pf
