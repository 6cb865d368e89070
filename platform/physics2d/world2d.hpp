// The 2D physics world as the engine sees it: settings, the per-step hooks, contact data and
// queries. Game code includes "platform/physics2d/physics2d.hpp" for everything at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/math/vec.hpp"

class b2World;

namespace pf {

class Engine;

class Body2D;
class Collider2D;

namespace detail {
struct World2D;
}

struct Physics2DSettings {
  Vec2 gravity{0, -9.81f};  // m/s²
  int velocity_iterations = 8;
  int position_iterations = 3;
};

// One side's view of a touching pair of solid colliders.
struct Contact2D {
  Collider2D* self = nullptr;
  Collider2D* other = nullptr;
  Body2D* other_body = nullptr;  // nullptr when other is static ground without a body
  Vec2 point;                    // world position, m
  Vec2 normal;                   // unit, points from other towards self (the way self is pushed)
  Vec2 relative_velocity;        // m/s: self's velocity minus other's, at point
};

struct Hit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // world position, m
  Vec2 normal;         // surface normal at point
  float distance = 0;  // m from the ray's origin
  explicit operator bool() const { return collider != nullptr; }
};

// Owns the Box2D world. Bodies, colliders and joints register themselves while they are live.
class Physics2D : public EngineSystem {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  int order() const override { return 10; }

  const Physics2DSettings& settings() const;
  void set_settings(const Physics2DSettings& settings);

  // Whether colliders on objects of layers a and b (0-31) touch at all, triggers included;
  // every pair does by default. Layers are read from each collider's own object.
  static constexpr int k_layer_count = 32;
  void set_layers_collide(int a, int b, bool on);
  bool layers_collide(int a, int b) const;

  // Teleports bodies whose objects were moved since the layer last wrote them.
  void before_step(float dt) override;
  void step(float dt) override;  // dt in s
  // Copies dynamic and kinematic bodies onto their objects, parents first.
  void write_back() override;
  // Delivers the contacts and triggers of the step just taken.
  void dispatch_contacts() override;

  // Closest solid collider along the ray (length in m); triggers and colliders containing the
  // origin are not reported.
  Hit2D raycast(Vec2 origin, Vec2 direction, float length);
  // Colliders (triggers included) containing a world point, in creation order.
  std::vector<Collider2D*> overlap_point(Vec2 point);

  // The layer's own state; only the physics2d sources can see inside.
  detail::World2D& impl() { return *impl_; }
  // The Box2D world itself, for the benchmark that steps copies of its bodies bare.
  b2World& vendor_world();

 private:
  std::unique_ptr<detail::World2D> impl_;
};

// The same queries on the current engine's world.
Hit2D raycast_2d(Vec2 origin, Vec2 direction, float length);
std::vector<Collider2D*> overlap_point_2d(Vec2 point);

}  // namespace pf
