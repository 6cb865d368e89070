// Private to the 2D physics sources: the Box2D world with its callbacks and the bookkeeping of
// live bodies, colliders, joints and touching pairs.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/body2d.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/joint2d.hpp"
#include "platform/physics2d/world2d.hpp"

namespace pf::detail {

inline b2Vec2 to_b2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 to_pf(b2Vec2 v) {
  return {v.x, v.y};
}

// World position (x, y) and turn about z in radians, as the physics layer sees an object.
struct Pose2 {
  Vec2 pos;
  float angle = 0;
  friend bool operator==(const Pose2&, const Pose2&) = default;
};
Pose2 world_pose(const Transform& t);

inline Collider2D* collider_of(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Wakes every body touching this one, so they notice it moved or changed.
void wake_touching(b2Body* body);

// What a collider's make_shapes() adds its shapes through: maps points from the collider
// object's frame into the body's frame and fills in the collider's material.
struct FixtureBuilder {
  b2Body* body = nullptr;
  Collider2D* collider = nullptr;
  b2FixtureDef material;
  Vec2 scale{1, 1};
  float rel_angle = 0;   // collider object relative to the body, rad
  Vec2 rel_pos;          // m, in the body's frame
  float body_angle = 0;  // body's turn in the world, rad
  std::vector<b2Fixture*>* out = nullptr;

  b2Vec2 point(Vec2 local) const;
  // Scale applied to lengths that have no direction (radii).
  float length_scale() const;
  b2Fixture* add(const b2Shape& shape);
};

struct PairKey {
  uint64_t lo = 0, hi = 0;  // creation indices of the two colliders
  friend auto operator<=>(const PairKey&, const PairKey&) = default;
};

// Contact data seen from the pair's first collider (lower creation index).
struct PairData {
  Vec2 point;
  Vec2 normal;   // from the first collider towards the second
  Vec2 rel_vel;  // first minus second
};

struct PairState {
  Ref<Collider2D> a, b;
  std::vector<b2Contact*> contacts;  // touching Box2D contacts (chains touch per segment)
  bool trigger = false;              // kind last reported
  PairData data;
};

struct PairEvent {
  PairKey key;
  ContactPhase phase = ContactPhase::Begin;
  Ref<Collider2D> a, b;
  bool trigger = false;
  PairData data;
};

struct World2D : b2ContactListener, b2ContactFilter, b2DestructionListener {
  World2D();
  ~World2D() override;

  // ---- b2 callbacks.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  bool layers_touch(const Collider2D* a, const Collider2D* b) const;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  // ---- Registry.
  // Removal leaves a hole that the next step closes, so tearing down many is linear.
  void add_body(Body2D* b);
  void remove_body(Body2D* b);
  void add_standalone(Collider2D* c);
  void remove_standalone(Collider2D* c);
  void close_holes();
  void refresh_special();
  void add_joint(Joint2D* j) { joints.push_back(j); }
  void remove_joint(Joint2D* j);
  void queue_attach(Collider2D* c) { pending.emplace_back(c); }
  // Attaches colliders that lost their body and makes joints whose bodies now exist.
  void settle();
  void make_joints();

  void before_step();
  void step(float dt);
  // Box2D never pairs two bodies that are not dynamic; for triggers that matters (a bike frozen
  // into a kinematic body still slides through a finish line), so those overlaps are found here.
  void find_kinematic_trigger_overlaps();
  void write_back();
  void dispatch();

  // Touching data of a Box2D contact, seen from `first`.
  static PairData read_contact(b2Contact* c, const Collider2D* first);
  // Whether a component on the collider's object or its body's handles this kind of contact.
  static bool handled(const Collider2D& c, bool trigger);
  void deliver(const PairEvent& ev, bool first_side);

  b2World world{b2Vec2(0, -9.81f)};
  Physics2DSettings settings;
  // Bit j of entry i: objects on layers i and j touch (symmetric; all set by default).
  std::array<uint32_t, 32> layer_mask = filled_layer_mask();
  static std::array<uint32_t, 32> filled_layer_mask() {
    std::array<uint32_t, 32> m;
    m.fill(~0u);
    return m;
  }
  std::vector<Body2D*> bodies;          // in the world, in the order they were made
  std::vector<Collider2D*> standalone;  // colliders on a static body of their own
  bool holes = false;                   // either list has a removed entry (nullptr)
  std::vector<Joint2D*> joints;         // live joint components, made or waiting
  bool joints_waiting = false;          // one of them is live and unbroken but not made
  std::vector<Ref<Collider2D>> pending;
  std::map<PairKey, PairState> pairs;
  std::map<PairKey, PairState> kinematic_triggers;   // overlapping now, found by hand
  std::vector<PairEvent> events;                     // since the last dispatch
  std::vector<PairEvent> spare_events;               // dispatch()'s lists, kept for their storage
  std::vector<PairKey> spare_begun;
  std::vector<std::pair<int, Body2D*>> write_order;  // (depth, body), parents first
  bool write_order_stale = true;                     // a body came, went or changed type
  // The bodies the step treats specially, in the order of `bodies`; remade when a body comes,
  // goes, or changes type or its position freeze.
  std::vector<Body2D*> kinematic_bodies;
  std::vector<Body2D*> frozen_bodies;  // positions frozen (and not static)
  bool special_stale = true;
  uint64_t write_order_links = 0;         // Transform::hierarchy_changes() when it was made
  std::vector<Ref<Component>> receivers;  // deliver()'s list, kept for its storage
};

}  // namespace pf::detail
