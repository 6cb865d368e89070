// Bullet-side state of the 3D world, shared by the physics3d sources only (never by the game).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/physics3d/wheel3d.hpp"

namespace pf {

class SceneObject;

namespace detail {

inline btVector3 to_bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 from_bt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// Both sides use the same component formula for rotating vectors, so no axis flips are needed.
inline btQuaternion to_bt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat from_bt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform to_bt(Vec3 p, Quat q) {
  return btTransform(to_bt(q), to_bt(p));
}
// A move by v without a turn.
inline btTransform shift(const btVector3& v) {
  return btTransform(btQuaternion::getIdentity(), v);
}

struct ChildShape3D {
  Collider3D* collider = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;  // storage a concave mesh shape points into
  btTransform offset;                    // relative to the owner object's origin and axes
  float volume = 0;                      // m^3, weights the automatic centre of mass
};

// The pose Bullet hands over and reads back for a body, kept exactly as given: the layer shifts
// by the centre of mass itself, so no offset is applied on the way in or out.
class PoseState final : public btMotionState {
 public:
  explicit PoseState(const btTransform& pose) : pose_(pose) {}
  void getWorldTransform(btTransform& out) const override { out = pose_; }
  void setWorldTransform(const btTransform& pose) override { pose_ = pose; }
  const btTransform& pose() const { return pose_; }

 private:
  btTransform pose_;
};

// One Bullet collision object: a Body3D's rigid body (its solid colliders are the compound's
// children) or a collider of its own (body-less solids and every trigger), stored as a mass-0
// rigid body that is static until code moves it and kinematic from then on.
struct Entry3D {
  enum class Kind { Body, Free };
  Kind kind = Kind::Free;
  Body3D* body = nullptr;         // the body; for a Free entry the body a trigger rides on
  SceneObject* object = nullptr;  // whose transform drives or receives the pose
  std::vector<ChildShape3D> children;
  // The objects whose components could hear of this entry's contacts (its own, its body's and
  // its colliders'), each once; made with the children. -1: more than fit, ask them all.
  std::array<const SceneObject*, 4> hearers{};
  int hearer_count = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<PoseState> motion;
  std::unique_ptr<btRigidBody> rigid;
  btVector3 com{0, 0, 0};  // Body: centre of mass in the object's local axes
  bool in_world = false;
  bool kinematic = false;  // Body: the body's kinematic flag as its settings last applied it
  int layer = 0;
  bool moving = false;  // Free: kinematic (moved by code once, or riding on a body)
  Vec3 last_pos;        // object pose the layer last read or wrote
  Quat last_rot;
  uint64_t pose_stamp = ~0ull;  // the transform's world stamp when last_pos and last_rot were taken
  btTransform kinematic_tf;     // Body: the pose a kinematic body is driven to, made at tf_stamp
  uint64_t tf_stamp = ~0ull;
  btVector3 pre_step_velocity{0, 0, 0};
  bool asleep_bounds = false;  // Body: its bounds were refreshed once since it fell asleep
  // Kinematic: the pose it last stood still at, and the velocities Bullet made from standing
  // there (see World3D::saveKinematicState).
  bool rest_known = false;
  btTransform rest_pose;
  btTransform rest_drawn;  // the motion state's pose then
  btVector3 rest_velocity, rest_angular_velocity;
  // Static or kinematic: the broadphase bounds Bullet made for this object standing at
  // bounds_pose with bounds_shape (see World3D::updateAabbs); rebuild_shape forgets them.
  bool bounds_known = false;
  btTransform bounds_pose;
  const btCollisionShape* bounds_shape = nullptr;
  btScalar bounds_threshold = 0, bounds_processing = 0;
  btVector3 bounds_min, bounds_max;
  // A ball around ball_shape in the object's own axes, for a quick look at what a ray might
  // meet (see Physics3D::Impl::moving_on_ray); rebuild_shape forgets it.
  const btCollisionShape* ball_shape = nullptr;
  btVector3 ball_centre{0, 0, 0};
  btScalar ball_radius = 0;

  Collider3D* collider_at(int child_index) const {
    if (children.empty()) return nullptr;
    if (child_index < 0 || child_index >= static_cast<int>(children.size())) child_index = 0;
    return children[static_cast<size_t>(child_index)].collider;
  }
};

struct Joint3D {
  std::unique_ptr<btHingeConstraint> hinge;
  Body3D* a = nullptr;
  Body3D* b = nullptr;
};

// An object on a layer that meets no layer can have no pairs, so only rays look at its bounds:
// the world leaves its broadphase bounds alone and rays test it directly (see Physics3D::raycast).
inline bool meets_nothing(const btCollisionObject& o) {
  const btBroadphaseProxy* p = o.getBroadphaseHandle();
  return p && p->m_collisionFilterMask == 0;
}

// Bullet's world, refreshing the broadphase bounds only of awake objects that can meet another
// (and of a static or kinematic one standing still, only the bookkeeping Bullet's refresh would
// do), and making no velocities for kinematic bodies that stand where they stood a step before.
struct World3D : btDiscreteDynamicsWorld {
  World3D(btDispatcher* d, btDbvtBroadphase* b, btConstraintSolver* s, btCollisionConfiguration* c)
      : btDiscreteDynamicsWorld(d, b, s, c), dbvt(b) {}
  void updateAabbs() override;
  void saveKinematicState(btScalar dt) override;
  // updateSingleAabb(o), skipped where it would make the bounds o's leaf already holds.
  void refresh_bounds(btCollisionObject& o);

  btDbvtBroadphase* dbvt;
};

// The closest solid surface a ray enters on the layers of layer_mask, never `skip`'s.
struct ClosestSolidRay : btCollisionWorld::RayResultCallback {
  const btCollisionObject* skip = nullptr;
  uint32_t layer_mask = ~0u;
  btVector3 direction;
  Collider3D* collider = nullptr;
  btVector3 normal;
  // When set, each object the world's ray goes on to test is added here.
  std::vector<const btCollisionObject*>* tested = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const bool test = co && co != skip && co->getUserPointer() && !meets_nothing(*co);
    if (test && tested) tested->push_back(co);
    return test;
  }
  // Defined in physics3d.cpp.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override;
};

}  // namespace detail

struct Physics3D::Impl {
  explicit Impl(Physics3D& owner);
  ~Impl();

  // Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms: 4 MB written
  // through at every world's start, which was a third of a level start's page faults. A level
  // uses far fewer; past the pools Bullet takes each from the heap.
  static btDefaultCollisionConstructionInfo pool_sizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  Physics3D& owner;
  btDefaultCollisionConfiguration config{pool_sizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  detail::World3D world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<detail::Entry3D>> entries;  // creation order
  std::vector<HingeJoint3D*> joints;                      // enabled joints, live or waiting
  // Every joint is live and switched on or off for its bodies' kinds, as ensure_joints left
  // them: making or releasing a joint and a body's settings undo this.
  bool joints_settled = false;
  std::vector<btHingeConstraint*> working_hinges;  // then: the live hinges switched on
  std::vector<Wheel3D*> wheels;                    // enabled wheels, in enable order

  struct PairKey {
    uint64_t a = 0, b = 0;  // collider serials, a < b
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
  };
  struct PairState {
    Ref<Collider3D> a, b;
    Vec3 point, normal;      // normal points from b to a
    Vec3 relative_velocity;  // a minus b
    float gap = 0;           // of the closest point seen this step
    bool seen = false;
    bool reported = false;
  };
  std::map<PairKey, PairState> pairs;
  std::vector<Ref<Component>> receivers;  // contact delivery's list, kept for its storage
  std::vector<std::pair<int, detail::Entry3D*>> write_order;  // (depth, body), parents first
  bool write_order_stale = true;                              // a body came, went or changed kind
  std::vector<detail::Entry3D*> parked;  // in the world on a layer that meets no layer
  bool parked_stale = true;              // an object came into the world or left it
  uint64_t write_order_links = 0;        // Transform::hierarchy_changes() when it was made
  uint64_t layers_seen = ~0ull;          // SceneObject::layer_changes() at the last step

  // The last raycast and its answer, given again for the same ray while nothing it could meet
  // has changed (see Physics3D::raycast). `ray_changes` counts every object entering or leaving
  // the world, which each shape, layer, filter, kind, enable and destroy change goes through, and
  // every move by code of a body or of a static collider.
  uint64_t ray_changes = 0;
  struct LastRay {
    Ray3 ray;
    float max_length = 0;
    uint32_t layer_mask = 0;
    bool known = false;     // a ray was cast (the fields above are set)
    bool reusable = false;  // and its answer may be given again while the stamps below hold
    uint64_t changes = 0;
    uint64_t layer_changes = 0;
    Hit3D hit;
  };
  LastRay last_ray;
  std::vector<const btCollisionObject*> ray_tested;  // the last checked ray's tested objects

  // ---- Structure.
  detail::Entry3D& new_entry(detail::Entry3D::Kind kind, SceneObject& object);
  void delete_entry(detail::Entry3D& e);
  void add_to_world(detail::Entry3D& e);
  void remove_from_world(detail::Entry3D& e);
  // Wakes the bodies whose bounds overlap e's, before e leaves the world.
  void wake_neighbours(const detail::Entry3D& e);
  void readd(detail::Entry3D& e);
  void make_body(Body3D& body);
  // quiet: the engine is tearing down, leave the colliders alone.
  void release_body(Body3D& body, bool quiet);
  void attach_collider(Collider3D& c);
  void detach_collider(Collider3D& c);
  // Rebuilds the compound (and mass properties) of e from its children, keeping the pose.
  void rebuild_shape(detail::Entry3D& e);
  // Makes e's hearers from its object, body and children (physics3d_contacts.cpp).
  static void note_hearers(detail::Entry3D& e);
  void apply_body_settings(Body3D& body);
  // Linear and angular factors from the body's freeze flags, in place.
  void apply_factors(Body3D& body);
  // Friction, rolling friction and restitution of e from its first solid collider.
  void apply_material(detail::Entry3D& e);
  Body3D* nearest_live_body(const Collider3D& c) const;
  void build_child(detail::ChildShape3D& child, const Collider3D& c, bool allow_concave);
  void sync_free_pose(detail::Entry3D& e, bool force);
  btTransform object_pose(const detail::Entry3D& e) const;
  void make_moving(detail::Entry3D& e);

  // ---- Joints.
  void make_joint(HingeJoint3D& j);
  void release_joint(HingeJoint3D& j);
  void release_joints_of(Body3D& body);
  void ensure_joints();

  // ---- Stepping.
  static void post_tick(btDynamicsWorld* world, btScalar dt);
  // Bullet's narrow phase, skipped for a pair of which neither object can move by itself when
  // no component on either side would hear of its contacts: such a pair has nothing to solve.
  static void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info);
  // Each wheel's ground ray and its spring, damper and friction impulses (wheel3d.cpp).
  void step_wheels(float dt);
  void collect_contacts();
  // world.rayTest, and the objects whose bounds the world leaves alone tested directly.
  void ray_test(const btVector3& from, const btVector3& to, detail::ClosestSolidRay& ray);
  // A body or moving collider whose bounding ball, a little grown, the segment crosses now.
  bool moving_on_ray(const btVector3& from, const btVector3& to);
  // Another tested object whose grown bounds the segment enters no later than the hit: the
  // world's test order (which its broadphase reshuffles) could pick it on a tie.
  bool rival_for_hit(const btVector3& from, const btVector3& to,
                     const detail::ClosestSolidRay& ray) const;
};

}  // namespace pf
