// Collider3D and its shapes: settings on the component, the Bullet shape built by the world.
#include "platform/physics3d/collider3d.hpp"

#include <algorithm>
#include <atomic>

#include "internal3d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

namespace {
// Keeps the colliders' settings and passes changes to the physics world, which builds the Bullet
// shapes. Enabling attaches a collider; disabling or destroying it detaches it. Attaching sets
// system_ along with entry_, so testing entry_ is enough before using system_. Shape setters store
// their value, then call shape_changed, which does nothing while the collider is not live.
uint64_t next_serial() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}
}  // namespace

Collider3D::Collider3D(Shape3D shape) : shape_(shape), serial_(next_serial()) {}

void Collider3D::on_copied() {
  serial_ = next_serial();
}

Collider3D::~Collider3D() {
  if (entry_) system_->impl_->detach_collider(*this);
}

void Collider3D::on_enable() {
  Engine::current().system<Physics3D>().impl_->attach_collider(*this);
}

void Collider3D::on_disable() {
  if (entry_) system_->impl_->detach_collider(*this);
}

void Collider3D::shape_changed() {
  if (!entry_) return;
  Physics3D::Impl& im = *system_->impl_;
  // Reattaching puts a solid collider last among its body's children, so another collider's
  // material may then speak for the body.
  im.detach_collider(*this);
  im.attach_collider(*this);
}

void Collider3D::set_trigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  shape_changed();
}

void Collider3D::set_centre(Vec3 c) {
  centre_ = c;
  shape_changed();
}

void Collider3D::set_material(const SurfaceMaterial3D& material) {
  material_ = material;
  if (entry_) system_->impl_->apply_material(*entry_);
}

Bounds3 Collider3D::bounds() const {
  if (!entry_) return {};
  const detail::Entry3D& e = *entry_;
  // One index serves both lists, so children and the compound's child shapes must keep the same
  // order.
  for (size_t i = 0; i < e.children.size(); ++i) {
    if (e.children[i].collider != this) continue;
    const btTransform world =
        e.rigid->getWorldTransform() * e.compound->getChildTransform(static_cast<int>(i));
    btVector3 lo, hi;
    e.children[i].shape->getAabb(world, lo, hi);
    // Centre and half size: corners at 1 and 5 on an axis give 3 and 2.
    return {detail::from_bt((lo + hi) * 0.5f), detail::from_bt((hi - lo) * 0.5f)};
  }
  return {};
}

void BoxCollider3D::set_size(Vec3 size) {
  size_ = size;
  shape_changed();
}

void SphereCollider3D::set_radius(float r) {
  radius_ = r;
  shape_changed();
}

void CapsuleCollider3D::set_radius(float r) {
  radius_ = r;
  shape_changed();
}

void CapsuleCollider3D::set_height(float h) {
  height_ = h;
  shape_changed();
}

void CapsuleCollider3D::set_axis(Axis3D axis) {
  axis_ = axis;
  shape_changed();
}

void MeshCollider3D::set_mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  // Both arrays are replaced before the single rebuild, so new vertices are never built with old
  // indices.
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shape_changed();
}

void MeshCollider3D::set_convex(bool on) {
  convex_ = on;
  shape_changed();
}

}  // namespace pf
