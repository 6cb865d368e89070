// The 3D physics world: fixed-step rigid bodies, the layer collision matrix, ray queries and
// contact/trigger delivery. Bullet stays behind this header; see body3d.hpp and collider3d.hpp.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vec.hpp"

class btDiscreteDynamicsWorld;

namespace pf {

class Engine;

class Body3D;
class Collider3D;
class HingeJoint3D;
class Wheel3D;

// How a force or torque argument is read: Force in newtons (spread over the coming step),
// Impulse in newton-seconds, VelocityChange in metres (or radians) per second, mass ignored.
enum class ForceMode3D { Force, Impulse, VelocityChange };

// An axis-aligned box in world space: centre and half sizes, in metres.
struct Bounds3 {
  Vec3 centre;
  Vec3 extents;
  Vec3 min() const { return centre - extents; }
  Vec3 max() const { return centre + extents; }
};

// One solid contact as seen from `self`. The normal points from `other` towards `self` (the way
// `self` is pushed); relative_velocity is self's velocity minus other's in m/s, both taken before
// the step, so on Begin it is the impact velocity.
struct Contact3D {
  Collider3D* self = nullptr;
  Collider3D* other = nullptr;
  Body3D* other_body = nullptr;
  Vec3 point;
  Vec3 normal;
  Vec3 relative_velocity;
};

struct Hit3D {
  Collider3D* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;  // metres from the ray's origin
  explicit operator bool() const { return collider != nullptr; }
};

struct Physics3DSettings {
  Vec3 gravity{0, -9.81f, 0};  // m/s^2
  // Passes of the constraint solver per step: the count Bullet runs (at least 1). The default is
  // the engine's default count; content that needs firmer stacking sets more.
  int solver_iterations = 6;
};

// Contacts and triggers: after each step every touching pair is reported to the active and
// enabled components of each collider's object (and of its body's object when that differs):
// Begin on the first step touching, Stay on each later one, End on the first step apart. Pairs
// where either side is a trigger (two triggers included) go to on_trigger_3d, whatever moves
// them: bodies, kinematic bodies, or colliders moved by code. Pairs are delivered in collider
// creation order. A disabled collider ends its pairs (only the other side hears End); a
// destroyed one ends them silently. Colliders of one body never report each other.
class Physics3D : public EngineSystem {
 public:
  static constexpr int k_layer_count = 32;
  // Ray length used for "no limit": far beyond any level, yet finite for Bullet.
  static constexpr float k_max_ray_length = 1.0e5f;

  explicit Physics3D(Engine& engine);
  ~Physics3D() override;
  Physics3D(const Physics3D&) = delete;
  Physics3D& operator=(const Physics3D&) = delete;

  // After the 2D world, so 2D-driven transforms are final before 3D reads them.
  int order() const override { return 20; }

  // The engine's default solver iteration count (that of Physics3DSettings{}).
  static constexpr int default_solver_iterations() { return Physics3DSettings{}.solver_iterations; }
  const Physics3DSettings& settings() const { return settings_; }
  void set_settings(const Physics3DSettings& settings);
  Vec3 gravity() const { return settings_.gravity; }
  void set_gravity(Vec3 g);  // m/s^2

  // ---- Layers (0..31). Every pair collides until switched off; the matrix is symmetric.
  // A change re-inserts the affected objects so contacts already in progress stop.
  void set_layers_collide(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;
  // Bit i set when `layer` collides with layer i.
  uint32_t collision_mask(int layer) const;
  // -1 for a name no layer has (or an empty name).
  int layer_by_name(std::string_view name) const;
  void set_layer_name(int layer, std::string name);
  const std::string& layer_name(int layer) const;

  // Closest solid collider along the ray within max_length metres whose object's layer bit is in
  // layer_mask. Triggers are never hit, and neither is a collider the ray starts inside (the ray
  // only reports surfaces it enters). Lengths past k_max_ray_length are cut to it.
  Hit3D raycast(const Ray3& ray, float max_length = INFINITY, uint32_t layer_mask = ~0u);

  // ---- Engine hooks.
  void before_step(float dt) override;
  void step(float dt) override;
  void write_back() override;
  void dispatch_contacts() override;

  // Internal state shared with the components (defined where Bullet is included).
  struct Impl;
  // The Bullet world itself, for the benchmark that steps copies of its bodies bare.
  btDiscreteDynamicsWorld& vendor_world();

 private:
  friend class Body3D;
  friend class Collider3D;
  friend class HingeJoint3D;
  friend class Wheel3D;
  friend struct Impl;
  void refilter_layers(int a, int b);

  Engine& engine_;
  Physics3DSettings settings_;
  std::array<uint32_t, k_layer_count> masks_;
  std::array<std::string, k_layer_count> layer_names_;
  std::unique_ptr<Impl> impl_;
};

// raycast on the current engine's 3D world.
Hit3D raycast_3d(const Ray3& ray, float max_length = INFINITY, uint32_t layer_mask = ~0u);

}  // namespace pf
