// 2D colliders: shapes attached to the nearest body on their object or above it, or, when there
// is none, to a static body of their own that follows the object when it is moved.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/physics2d/kept_pose.hpp"
#include "platform/math/vec.hpp"

class b2Body;
class b2Fixture;

namespace pf {

class Physics2D;
class Body2D;

namespace detail {
struct FixtureBuilder;
struct World2D;
}  // namespace detail

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  // A trigger reports overlaps and pushes nothing. Box2D pairs it only with dynamic bodies
  // (World2D::ShouldCollide); the overlaps of a kinematic body with static or kinematic triggers,
  // and of a kinematic trigger with static or kinematic shapes, are found by the world after
  // each step and reported the same way.
  bool trigger() const { return s_.trigger; }
  void set_trigger(bool on);
  float friction() const { return s_.friction; }
  void set_friction(float friction);
  float restitution() const { return s_.restitution; }
  void set_restitution(float restitution);
  // kg/m²; feeds the body's mass unless the body sets one.
  float density() const { return s_.density; }
  void set_density(float kg_per_m2);
  // Centre of the shape in this object's frame (m, before scale).
  Vec2 offset() const { return s_.offset; }
  void set_offset(Vec2 local);

  // The body this collider belongs to, or nullptr (disabled, or static ground of its own).
  Body2D* body() const { return host_; }
  // True while the shape is in the world.
  bool in_world() const { return !fixtures_.empty(); }
  // Places the shape again; needed after this object moved or scaled relative to its body.
  void refresh();
  // Position in the order colliders were made; contacts are delivered in this order.
  uint64_t creation_index() const { return serial_; }

  void on_enable() override;
  void on_disable() override;
  // A copy counts as newly made (for contact order).
  void on_copied() override;

 protected:
  // Adds the shape, in this object's frame, through the builder.
  virtual void make_shapes(detail::FixtureBuilder& builder) const = 0;
  // Called by subclasses after a shape setting changed.
  void shape_changed();

 private:
  friend class Body2D;
  friend struct detail::World2D;

  struct Settings {
    bool trigger = false;
    float friction = 0.2f;
    float restitution = 0;
    float density = 1;
    Vec2 offset;
  };

  Body2D* find_body() const;
  void attach();
  void detach();
  // The host body is being destroyed and takes the fixtures with it.
  void fixtures_lost();
  void sync_own_body();
  template <class F>
  void each_contact(F&& fn);

  Settings s_;
  uint64_t serial_;
  Fresh<size_t> slot_ = 0;  // where the world lists it while it stands on a static body of its own
  Fresh<bool> live_ = false;
  Fresh<Physics2D*> world_ = nullptr;
  Fresh<Body2D*> host_ = nullptr;
  Fresh<b2Body*> own_body_ = nullptr;
  Fresh<detail::KeptPose> own_pose_;
  Fresh<uint64_t> own_stamp_ = ~0ull;  // the transform's world stamp when that pose was taken
  Fresh<std::vector<b2Fixture*>> fixtures_;
};

class CircleCollider2D : public Copyable<CircleCollider2D, Collider2D> {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  // m, scaled by the larger of the object's x and y scale.
  float radius() const { return radius_; }
  void set_radius(float r);

 protected:
  void make_shapes(detail::FixtureBuilder& builder) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D : public Copyable<BoxCollider2D, Collider2D> {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size) : size_(size) {}

  // Full width and height in m.
  Vec2 size() const { return size_; }
  void set_size(Vec2 size);
  // Turn of the box in this object's frame, degrees counter-clockwise.
  float angle() const { return angle_deg_; }
  void set_angle(float deg);

 protected:
  void make_shapes(detail::FixtureBuilder& builder) const override;

 private:
  Vec2 size_{1, 1};
  float angle_deg_ = 0;
};

// A convex polygon. More than 8 points are split into a fan of convex pieces; a polygon that
// is not convex is replaced by its hull, with a warning.
class PolygonCollider2D : public Copyable<PolygonCollider2D, Collider2D> {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

  // Corners in this object's frame (m), either winding.
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);

 protected:
  void make_shapes(detail::FixtureBuilder& builder) const override;

 private:
  std::vector<Vec2> points_;
};

// Ground lines. Points go in their natural order (a ground line left to right); the chain is
// turned so an open line is solid from above and a closed loop pushes outward. Its skin is
// thicker than Box2D's default so ground rays cast from just under a resting wheel still start
// above the line.
class EdgeChainCollider2D : public Copyable<EdgeChainCollider2D, Collider2D> {
 public:
  static constexpr float k_skin = 0.03f;  // m

  EdgeChainCollider2D() = default;
  explicit EdgeChainCollider2D(std::vector<Vec2> points, bool loop = false)
      : points_(std::move(points)), loop_(loop) {}

  // Vertices in this object's frame (m).
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);
  bool loop() const { return loop_; }
  void set_loop(bool on);

 protected:
  void make_shapes(detail::FixtureBuilder& builder) const override;

 private:
  std::vector<Vec2> points_;
  bool loop_ = false;
};

}  // namespace pf
