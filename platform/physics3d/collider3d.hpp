// 3D collision shapes. A collider belongs to the nearest enabled Body3D on its object or an
// ancestor; without one it is a fixed collider that follows its transform when code moves it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace pf {

namespace detail {
struct Entry3D;
}

enum class Shape3D { Box, Sphere, Capsule, Mesh };

// How a surface answers a contact. Bullet multiplies the two sides' friction, rolling friction
// and restitution, so a side at 0 makes the pair 0.
struct SurfaceMaterial3D {
  float friction = 0.5f;
  // Resistance to rolling. Bullet spends at most this much angular impulse (N*m*s) per step and
  // contact on it, whatever the load, so it holds a wheel at rest against small pushes.
  float rolling_friction = 0;
  float restitution = 0;
};

// Base of every 3D collider. Shape sizes are in the object's local units and are multiplied by
// the transform's lossy scale when the shape is built (on enable or after a setting change).
// Collision filtering uses the layer of the object that owns the Bullet object: the body's
// object for a collider that is part of a body, else the collider's own; rays test each
// collider's own object's layer. A collider's place within its body is fixed when it joins
// (moving a child object relative to its body takes effect when the collider is re-enabled).
class Collider3D : public Component {
 public:
  ~Collider3D() override;

  void on_enable() override;
  void on_disable() override;

  Shape3D shape() const { return shape_; }
  // A trigger has no contact response: overlaps are reported through on_trigger_3d, and rays
  // pass through it. Triggers never add mass to a body.
  bool trigger() const { return trigger_; }
  void set_trigger(bool on);
  // Offset of the shape's centre from the object's origin, local axes.
  Vec3 centre() const { return centre_; }
  void set_centre(Vec3 c);
  // A body answers with the material of its first solid collider.
  const SurfaceMaterial3D& material() const { return material_; }
  void set_material(const SurfaceMaterial3D& material);

  // World axis-aligned box of the shape as of the last step (or its creation); zero while the
  // collider does not exist.
  Bounds3 bounds() const;
  // The body this collider is part of (or follows, for a trigger), or nullptr.
  Body3D* body() const { return body_; }
  bool live() const { return entry_ != nullptr; }
  // Creation order, used to order contact callbacks.
  uint64_t serial() const { return serial_; }

 protected:
  explicit Collider3D(Shape3D shape);
  // A copy counts as newly made (for contact order). Settings copied onto a live collider take
  // effect when it is next enabled.
  void on_copied() override;
  // Rebuilds the Bullet shape after a size change.
  void shape_changed();

 private:
  friend class Physics3D;
  friend struct Physics3D::Impl;
  friend class Body3D;

  Shape3D shape_;
  bool trigger_ = false;
  Vec3 centre_{};
  SurfaceMaterial3D material_;
  uint64_t serial_;

  Fresh<Physics3D*> system_ = nullptr;
  Fresh<detail::Entry3D*> entry_ = nullptr;  // the collision object holding this shape
  Fresh<Body3D*> body_ = nullptr;
};

class BoxCollider3D : public Copyable<BoxCollider3D, Collider3D> {
 public:
  BoxCollider3D() : Copyable(Shape3D::Box) {}
  explicit BoxCollider3D(Vec3 size, Vec3 centre = {}) : Copyable(Shape3D::Box), size_(size) {
    set_centre(centre);
  }
  Vec3 size() const { return size_; }  // full edge lengths, metres
  void set_size(Vec3 size);

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider3D : public Copyable<SphereCollider3D, Collider3D> {
 public:
  SphereCollider3D() : Copyable(Shape3D::Sphere) {}
  explicit SphereCollider3D(float radius, Vec3 centre = {})
      : Copyable(Shape3D::Sphere), radius_(radius) {
    set_centre(centre);
  }
  float radius() const { return radius_; }  // metres; scaled by the largest scale axis
  void set_radius(float r);

 private:
  float radius_ = 0.5f;
};

enum class Axis3D { X, Y, Z };

class CapsuleCollider3D : public Copyable<CapsuleCollider3D, Collider3D> {
 public:
  CapsuleCollider3D() : Copyable(Shape3D::Capsule) {}
  CapsuleCollider3D(float radius, float height, Axis3D axis = Axis3D::Y, Vec3 centre = {})
      : Copyable(Shape3D::Capsule), radius_(radius), height_(height), axis_(axis) {
    set_centre(centre);
  }
  float radius() const { return radius_; }  // metres
  // Full length tip to tip in metres, caps included; never less than twice the radius.
  float height() const { return height_; }
  Axis3D axis() const { return axis_; }
  void set_radius(float r);
  void set_height(float h);
  void set_axis(Axis3D axis);

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Axis3D axis_ = Axis3D::Y;
};

// A triangle mesh. Without a body it is an exact (concave) static surface; on a body, or with
// set_convex(true), Bullet uses the convex hull of the vertices instead, since moving concave
// meshes are not supported.
class MeshCollider3D : public Copyable<MeshCollider3D, Collider3D> {
 public:
  MeshCollider3D() : Copyable(Shape3D::Mesh) {}
  // Three indices per triangle into vertices (local positions, metres).
  void set_mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  bool convex() const { return convex_; }
  void set_convex(bool on);

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
  bool convex_ = false;
};

}  // namespace pf
