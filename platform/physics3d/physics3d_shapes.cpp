// The 3D world's shapes: Bullet shapes built from colliders, compounds per object.
#include "platform/physics3d/physics3d.hpp"

#include <algorithm>
#include <cmath>

#include "internal3d.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

using detail::ChildShape3D;
using detail::Entry3D;
using detail::shift;
using detail::to_bt;

namespace {

// Compares lengths squared, so the origin may be off by up to 1e-6 m. A quaternion and its
// negative are the same turn, so w near -1 passes as well as w near 1.
bool is_identity(const btTransform& t) {
  constexpr btScalar k_eps = 1e-6f;
  const btQuaternion q = t.getRotation();
  return t.getOrigin().length2() < k_eps * k_eps && std::fabs(std::fabs(q.w()) - 1) < k_eps;
}

}  // namespace

// Bakes the object's world scale into the shape's dimensions and leaves child.offset alone. The
// primitives take the scale without its sign; a mesh takes it signed, so a mirrored object gets
// mirrored vertices.
void Physics3D::Impl::build_child(ChildShape3D& child, const Collider3D& c, bool allow_concave) {
  child.collider = const_cast<Collider3D*>(&c);
  const Vec3 ls = c.object().transform().lossy_scale();
  const Vec3 s{std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z)};
  const float s_max = std::max({s.x, s.y, s.z});
  constexpr float k_min = 1e-4f;  // Bullet misbehaves with zero-sized shapes
  switch (c.shape()) {
    case Shape3D::Box: {
      const Vec3 size = scale(static_cast<const BoxCollider3D&>(c).size(), s);
      // Half extents: a 2 x 0 x 2 box becomes 1, 0.0001, 1 and so still has a small volume to
      // weigh with.
      const btVector3 half(std::max(std::fabs(size.x) * 0.5f, k_min),
                           std::max(std::fabs(size.y) * 0.5f, k_min),
                           std::max(std::fabs(size.z) * 0.5f, k_min));
      child.shape = std::make_unique<btBoxShape>(half);
      child.volume = 8 * half.x() * half.y() * half.z();
      break;
    }
    case Shape3D::Sphere: {
      const float r = std::max(static_cast<const SphereCollider3D&>(c).radius() * s_max, k_min);
      child.shape = std::make_unique<btSphereShape>(r);
      child.volume = 4.0f / 3.0f * k_pi * r * r * r;
      break;
    }
    case Shape3D::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider3D&>(c);
      // A capsule's cross-section has to stay round, so the larger of the two scales across its
      // axis sets the radius.
      float along = s.y, across = std::max(s.x, s.z);
      if (cap.axis() == Axis3D::X) along = s.x, across = std::max(s.y, s.z);
      if (cap.axis() == Axis3D::Z) along = s.z, across = std::max(s.x, s.y);
      const float r = std::max(cap.radius() * across, k_min);
      // The collider's height includes both caps, while Bullet wants only the cylinder between
      // them: height 2 with radius 0.5 gives 1, and height 0.8 gives 0, which is a ball.
      const float cyl = std::max(cap.height() * along - 2 * r, 0.0f);
      if (cap.axis() == Axis3D::X) {
        child.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
      } else if (cap.axis() == Axis3D::Z) {
        child.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
      } else {
        child.shape = std::make_unique<btCapsuleShape>(r, cyl);
      }
      child.volume = k_pi * r * r * cyl + 4.0f / 3.0f * k_pi * r * r * r;
      break;
    }
    case Shape3D::Mesh: {
      const auto& mesh = static_cast<const MeshCollider3D&>(c);
      const auto& v = mesh.vertices();
      const auto& idx = mesh.indices();
      // The empty shape keeps this child's place in the compound, whose child indices must match
      // e.children.
      if (v.empty() || idx.size() < 3) {
        child.shape = std::make_unique<btEmptyShape>();
        child.volume = 0;
        break;
      }
      btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
      for (Vec3 p : v) {
        lo.setMin(to_bt(scale(p, ls)));
        hi.setMax(to_bt(scale(p, ls)));
      }
      const btVector3 ext = hi - lo;
      // The volume of the bounding box, not of the mesh. It is only a weight for the centre of
      // mass, and a flat mesh weighs nothing.
      child.volume = ext.x() * ext.y() * ext.z();
      if (allow_concave && !mesh.convex()) {
        child.mesh = std::make_unique<btTriangleMesh>();
        // One or two leftover indices are ignored (7 indices make 2 triangles), and a triangle
        // that names a vertex past the end is dropped.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
          if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
          child.mesh->addTriangle(to_bt(scale(v[idx[i]], ls)), to_bt(scale(v[idx[i + 1]], ls)),
                                  to_bt(scale(v[idx[i + 2]], ls)));
        }
        if (child.mesh->getNumTriangles() == 0) {
          child.mesh.reset();
          child.shape = std::make_unique<btEmptyShape>();
        } else {
          // The shape points into child.mesh and copies no triangles, so the mesh must live as
          // long as the shape does.
          child.shape = std::make_unique<btBvhTriangleMeshShape>(child.mesh.get(), true);
        }
      } else {
        if (!mesh.convex())
          log::warn("mesh collider on '" + c.object().name() +
                    "' moves with a body: using its convex hull");
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update for each point; the single recalcLocalAabb()
        // below must then follow.
        for (Vec3 p : v) hull->addPoint(to_bt(scale(p, ls)), false);
        hull->recalcLocalAabb();
        child.shape = std::move(hull);
      }
      break;
    }
  }
}

// Bullet's pose sits at the centre of mass, so this steps back to the object's origin: unturned at
// (0, 5, 0) with com (0, 1, 0), the object is at (0, 4, 0).
btTransform Physics3D::Impl::object_pose(const Entry3D& e) const {
  return e.rigid->getWorldTransform() * shift(-e.com);
}

void Physics3D::Impl::rebuild_shape(Entry3D& e) {
  const bool was_in = e.in_world;
  remove_from_world(e);
  ++ray_changes;
  // Must be read while e.com still holds the old centre of mass, which the rigid body's pose is
  // based on.
  const btTransform pose = object_pose(e);
  e.com = btVector3(0, 0, 0);
  e.tf_stamp = ~0ull;  // the kinematic pose is made from the centre of mass
  e.bounds_known = false;  // a new shape may sit where the old one was freed
  e.ball_shape = nullptr;
  if (e.kind == Entry3D::Kind::Body) {
    if (e.body->com_set_) {
      e.com = to_bt(e.body->com_);
    } else {
      float total = 0;
      btVector3 sum(0, 0, 0);
      for (auto& ch : e.children) {
        // Each child counts at its offset's origin: volume 1 at x = 0 and volume 3 at x = 4 put
        // the centre at x = 3.
        sum += ch.offset.getOrigin() * ch.volume;
        total += ch.volume;
      }
      if (total > 0) e.com = sum / total;
    }
  }
  auto compound = std::make_unique<btCompoundShape>();
  for (auto& ch : e.children) compound->addChildShape(shift(-e.com) * ch.offset, ch.shape.get());
  // This frees the old compound, which the rigid body may still point to until setCollisionShape()
  // below, so nothing in between may use its shape.
  e.compound = std::move(compound);
  // A body of one convex shape centred on its centre of mass uses that shape itself: Bullet
  // sweeps only convex shapes for continuous collision, never a compound.
  const bool single = e.kind == Entry3D::Kind::Body && e.children.size() == 1 &&
                      e.children[0].shape->isConvex() &&
                      is_identity(shift(-e.com) * e.children[0].offset);
  e.rigid->setCollisionShape(single ? e.children[0].shape.get() : e.compound.get());
  note_hearers(e);
  apply_material(e);
  // Applies the new centre of mass to the saved object pose, so the object stays put while the
  // body's origin moves.
  const btTransform tf = pose * shift(e.com);
  e.rigid->setWorldTransform(tf);
  e.rigid->setInterpolationWorldTransform(tf);
  e.motion->setWorldTransform(tf);
  if (e.kind == Entry3D::Kind::Body) {
    apply_body_settings(*e.body);  // mass properties depend on the shape
    release_joints_of(*e.body);    // their frames are relative to the centre of mass
  }
  // Released joints come back at the next step (not here: this also runs from destructors).
  if (was_in) add_to_world(e);
}

}  // namespace pf
