// Body3D: settings kept on the component, live state read from and written to Bullet.
#include "platform/physics3d/body3d.hpp"

#include <algorithm>

#include "internal3d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

using detail::from_bt;
using detail::to_bt;

void Body3D::on_copied() {
  if (entry_) system_->impl_->rebuild_shape(*entry_);
}

Body3D::~Body3D() {
  if (entry_) system_->impl_->release_body(*this, true);
}

void Body3D::on_enable() {
  // Looks the system up through the current engine, while the other methods use system_, which
  // they read only once entry_ is set.
  Engine::current().system<Physics3D>().impl_->make_body(*this);
}

void Body3D::on_disable() {
  if (entry_) system_->impl_->release_body(*this, false);
}

void Body3D::set_mass(float kg) {
  // Bullet takes a mass of zero to mean a static body, so zero and negative values are stored as
  // 0.0001 kg.
  mass_ = std::max(kg, 1e-4f);
  if (entry_) system_->impl_->apply_body_settings(*this);
}

void Body3D::set_kinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  if (!entry_) return;
  if (on) {
    // Start the kinematic motion from where the body is now.
    entry_->motion->setWorldTransform(entry_->rigid->getWorldTransform());
    // Bullet works out a kinematic body's velocity from the step between this transform and the
    // motion state's. With both equal, the switch itself adds no false velocity.
    entry_->rigid->setInterpolationWorldTransform(entry_->rigid->getWorldTransform());
  }
  system_->impl_->apply_body_settings(*this);
}

void Body3D::set_gravity(bool on) {
  gravity_ = on;
  if (entry_) system_->impl_->apply_body_settings(*this);
}

// Only stores the value, as the next two setters do: nothing is passed on to Bullet here, and
// negatives become 0.
void Body3D::set_drag(float per_s) {
  drag_ = std::max(per_s, 0.0f);
}
void Body3D::set_angular_drag(float per_s) {
  angular_drag_ = std::max(per_s, 0.0f);
}
void Body3D::set_max_angular_velocity_rad(float rad_per_s) {
  max_angular_velocity_ = std::max(rad_per_s, 0.0f);
}

Vec3 Body3D::center_of_mass() const {
  // com_ holds only what a caller set, so a live body answers with the centre its entry really
  // uses.
  return entry_ ? from_bt(entry_->com) : com_;
}

void Body3D::set_center_of_mass(Vec3 local) {
  com_set_ = true;
  com_ = local;
  // A Bullet body's origin is its centre of mass, so moving the centre means placing the shape
  // anew around it, not just changing a number.
  if (entry_) system_->impl_->rebuild_shape(*entry_);
}

void Body3D::reset_center_of_mass() {
  com_set_ = false;
  com_ = {};
  if (entry_) system_->impl_->rebuild_shape(*entry_);
}

void Body3D::set_inertia(Vec3 kg_m2) {
  inertia_set_ = true;
  inertia_ = {std::max(kg_m2.x, 0.0f), std::max(kg_m2.y, 0.0f), std::max(kg_m2.z, 0.0f)};
  if (entry_) system_->impl_->apply_body_settings(*this);
}

void Body3D::reset_inertia() {
  // The old numbers stay in inertia_; only the flag is dropped.
  inertia_set_ = false;
  if (entry_) system_->impl_->apply_body_settings(*this);
}

void Body3D::set_continuous_collision(bool on) {
  ccd_ = on;
  if (entry_) system_->impl_->apply_body_settings(*this);
}

void Body3D::set_friction_anchor(bool on) {
  friction_anchor_ = on;
  if (entry_) system_->impl_->apply_body_settings(*this);
}

void Body3D::set_gyroscopic(bool on) {
  gyroscopic_ = on;
  if (entry_) system_->impl_->apply_body_settings(*this);
}

bool Body3D::freeze_rotation() const {
  // freeze_ holds position x, y, z and then rotation x, y, z. One or two locked rotation axes
  // still give false.
  return freeze_[3] && freeze_[4] && freeze_[5];
}

void Body3D::set_freeze_rotation(bool on) {
  // Position locks are kept, but rotation locks set axis by axis are overwritten.
  set_constraints(freeze_[0], freeze_[1], freeze_[2], on, on, on);
}

void Body3D::set_constraints(bool fpx, bool fpy, bool fpz, bool frx, bool fry, bool frz) {
  const std::array<bool, 6> next{fpx, fpy, fpz, frx, fry, frz};
  if (next == freeze_) return;
  freeze_ = next;
  // Only the factors change: taking the body out of the world would drop its contacts and
  // friction anchors, and a wheel locked and unlocked every step would creep.
  if (entry_) system_->impl_->apply_factors(*this);
}

void Body3D::clear_constraints() {
  set_constraints(false, false, false, false, false, false);
}

Vec3 Body3D::velocity() const {
  return entry_ ? from_bt(entry_->rigid->getLinearVelocity()) : initial_velocity_;
}

void Body3D::set_velocity(Vec3 v) {
  if (!entry_) {
    initial_velocity_ = v;
    return;
  }
  entry_->rigid->setLinearVelocity(to_bt(v));
  // Bullet does not move a sleeping body, so without this the new velocity would have no effect
  // until something else woke it.
  entry_->rigid->activate(true);
}

Vec3 Body3D::angular_velocity_rad() const {
  return entry_ ? from_bt(entry_->rigid->getAngularVelocity()) : initial_angular_velocity_;
}

void Body3D::set_angular_velocity_rad(Vec3 w) {
  if (!entry_) {
    initial_angular_velocity_ = w;
    return;
  }
  entry_->rigid->setAngularVelocity(to_bt(w));
  entry_->rigid->activate(true);
}

Vec3 Body3D::position() const {
  if (!entry_) return transform().position();
  return from_bt(system_->impl_->object_pose(*entry_).getOrigin());
}

Quat Body3D::rotation() const {
  if (!entry_) return transform().rotation();
  // The centre of mass offset is a pure shift, so the rotation needs no correction, unlike the
  // position.
  return from_bt(entry_->rigid->getWorldTransform().getRotation());
}

void Body3D::set_position(Vec3 p) {
  if (!entry_ || kinematic_) {
    // A kinematic body follows its transform, so the transform is what moves.
    transform().set_position(p);
    return;
  }
  btRigidBody& r = *entry_->rigid;
  // p is where the object goes, but Bullet wants the centre of mass. With p (10, 0, 0), centre (0,
  // 1, 0) and a quarter turn about z, the body is placed at (9, 0, 0).
  const btTransform tf = btTransform(r.getWorldTransform().getRotation(), to_bt(p)) *
                         btTransform(btQuaternion::getIdentity(), entry_->com);
  r.setWorldTransform(tf);
  // The interpolation transform and motion state move too, or the old pose could be read back from
  // them.
  r.setInterpolationWorldTransform(tf);
  entry_->motion->setWorldTransform(tf);
  r.activate(true);
  // Refreshes the broadphase box so that queries before the next step find the body at its new
  // place.
  if (entry_->in_world) system_->impl_->world.updateSingleAabb(&r);
  ++system_->impl_->ray_changes;
}

bool Body3D::sleeping() const {
  return entry_ && !entry_->rigid->isActive();
}

void Body3D::wake_up() {
  if (entry_) entry_->rigid->activate(true);
}

void Body3D::add_force(Vec3 force, ForceMode3D mode) {
  if (!entry_ || kinematic_) return;
  btRigidBody& r = *entry_->rigid;
  r.activate(true);
  const btVector3 f = to_bt(force);
  switch (mode) {
    case ForceMode3D::Force:
      // Force builds up until the step uses it, while the other two modes change velocity at once.
      // For 10 on a 2 kg body, Impulse adds 5 m/s and VelocityChange adds 10, whatever the mass.
      r.applyCentralForce(f);
      break;
    case ForceMode3D::Impulse:
      r.applyCentralImpulse(f);
      break;
    case ForceMode3D::VelocityChange:
      // setLinearVelocity does not apply the linear factor itself; multiplying here keeps frozen
      // axes from gaining speed.
      r.setLinearVelocity(r.getLinearVelocity() + f * r.getLinearFactor());
      break;
  }
}

void Body3D::add_relative_force(Vec3 force, ForceMode3D mode) {
  add_force(rotation() * force, mode);
}

void Body3D::add_torque(Vec3 torque, ForceMode3D mode) {
  if (!entry_ || kinematic_) return;
  btRigidBody& r = *entry_->rigid;
  r.activate(true);
  const btVector3 t = to_bt(torque);
  switch (mode) {
    case ForceMode3D::Force:
      r.applyTorque(t);
      break;
    case ForceMode3D::Impulse:
      r.applyTorqueImpulse(t);
      break;
    case ForceMode3D::VelocityChange:
      // Skips the inertia, and the angular factor holds locked axes still.
      r.setAngularVelocity(r.getAngularVelocity() + t * r.getAngularFactor());
      break;
  }
}

void Body3D::add_relative_torque(Vec3 torque, ForceMode3D mode) {
  add_torque(rotation() * torque, mode);
}

void Body3D::add_explosion_force(float force, Vec3 centre, float radius, float upwards_modifier,
                                 ForceMode3D mode) {
  if (!entry_ || kinematic_ || radius <= 0) return;
  const Vec3 com = from_bt(entry_->rigid->getWorldTransform().getOrigin());
  const float d = distance(com, centre);
  // Past the radius the falloff below would turn negative and pull the body inwards.
  if (d >= radius) return;
  // The modifier lowers the centre for the direction only, which tilts the push upwards; the
  // distance still uses the real centre.
  Vec3 dir = normalized(com - (centre - Vec3{0, upwards_modifier, 0}));
  if (dir == Vec3{}) dir = k_up;
  // Strength falls off linearly: force 100 with radius 10 at distance 4 gives 60.
  add_force(dir * (force * (1 - d / radius)), mode);
}

}  // namespace pf
