// Body2D: the b2Body behind a scene object, its settings, mass overrides and pose syncing.
#include "platform/physics2d/body2d.hpp"

#include "internal2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/quat.hpp"

namespace pf {
namespace {

b2BodyType to_b2_type(BodyType2D t) {
  switch (t) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

using detail::to_b2;
using detail::to_pf;

void Body2D::on_copied() {
  // Without a body the copied settings just wait in s_ until make uses them.
  if (!body_) return;
  world_->impl().special_stale = true;  // the settings copied in may change its type or freeze
  apply_settings();
}

Body2D::~Body2D() {
  if (body_) release();
}

void Body2D::on_enable() {
  make();
}
void Body2D::on_disable() {
  if (body_) release();
}

// Builds the Box2D body from s_ and the object's world pose, then adopts colliders, applies mass
// and makes joints. Does nothing if the body already exists.
void Body2D::make() {
  if (body_) return;
  world_ = &Engine::current().system<Physics2D>();
  detail::World2D& w = world_->impl();
  const detail::Pose2 pose = detail::world_pose(transform());
  b2BodyDef def;
  def.type = to_b2_type(s_.type);
  def.position = to_b2(pose.pos);
  def.angle = pose.angle;
  def.linearVelocity = to_b2(s_.velocity);
  def.angularVelocity = deg_to_rad(s_.angular_velocity_deg);
  def.linearDamping = s_.linear_drag;
  def.angularDamping = s_.angular_drag;
  def.gravityScale = s_.gravity_scale;
  def.bullet = s_.bullet;
  def.fixedRotation = s_.freeze_rotation;
  // Leads from the Box2D body back to this component.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = w.world.CreateBody(&def);
  // Box2D gives no body while its world is locked during a step; this component then stays out of
  // the world.
  if (!body_) return;
  // Pose and stamp are recorded together as the starting point for sync_from_transform, which
  // compares the transform with them.
  last_pose_.set(pose.pos, transform().rotation(), pose.angle);
  last_stamp_ = transform().world_stamp();
  frozen_pos_ = pose.pos;
  w.add_body(this);
  // Colliders below that were made first (or that sit on a body further up) move onto this one.
  for (Collider2D* c : object().get_all_in_children<Collider2D>())
    if (c->live_ && c->host_ != this && c->find_body() == this) c->attach();
  // Comes after the colliders have attached, since the mass is worked out from their shapes.
  apply_mass();
  w.make_joints();
}

// Needs a live body. body_ is cleared before DestroyBody, so code called during the destruction
// already sees this component as out of the world.
void Body2D::release() {
  detail::World2D& w = world_->impl();
  w.remove_body(this);
  b2Body* b = body_;
  body_ = nullptr;
  // Kept so a body switched off and on again carries on as it was.
  s_.velocity = to_pf(b->GetLinearVelocity());
  s_.angular_velocity_deg = rad_to_deg(b->GetAngularVelocity());
  // Colliders and joints on it hear about it through the destruction listener.
  w.world.DestroyBody(b);
}

// Needs a live body, and the order matters. Box2D zeroes velocities when a body turns static and
// the spin when fixed rotation changes, so velocities come after both. Those two calls also
// recompute the mass from the shapes, so apply_mass comes last to restore the overrides.
void Body2D::apply_settings() {
  if (body_->GetType() != to_b2_type(s_.type)) body_->SetType(to_b2_type(s_.type));
  body_->SetLinearDamping(s_.linear_drag);
  body_->SetAngularDamping(s_.angular_drag);
  body_->SetGravityScale(s_.gravity_scale);
  body_->SetBullet(s_.bullet);
  body_->SetFixedRotation(s_.freeze_rotation);
  body_->SetLinearVelocity(to_b2(s_.velocity));
  body_->SetAngularVelocity(deg_to_rad(s_.angular_velocity_deg));
  apply_mass();
}

void Body2D::apply_mass() {
  if (!body_) return;
  if (body_->GetType() == b2_dynamicBody) {
    // Starts again from the shapes' own mass, so a cleared override leaves no trace and repeated
    // calls don't build on each other.
    body_->ResetMassData();
    if (s_.mass > 0 || s_.inertia > 0 || s_.has_center) {
      b2MassData md;
      body_->GetMassData(&md);
      const b2Vec2 c0 = md.center;
      const float m0 = md.mass;
      // Moves the inertia to the centre of mass. With mass 2, centre (3, 0) and md.I 20 it is 20 -
      // 2 * 9 = 2.
      const float i0 = md.I - m0 * b2Dot(c0, c0);  // Box2D keeps it about the body origin
      const b2Vec2 c = s_.has_center ? to_b2(s_.center) : c0;
      const float m = s_.mass > 0 ? s_.mass : m0;
      float i = s_.inertia;
      if (i <= 0) {
        // The colliders' inertia, moved to the new centre and scaled to the new mass.
        const b2Vec2 shift = c - c0;
        // Continuing that example, a centre moved to (4, 0) and a mass of 4 give (2 + 2 * 1) * (4
        // / 2) = 8. The test on m0 avoids dividing by zero when the shapes have no mass.
        i = m0 > 0 ? (i0 + m0 * b2Dot(shift, shift)) * (m / m0) : 0;
      }
      md.mass = m;
      md.center = c;
      // SetMassData expects inertia about the body origin, so the offset goes back in: 8 + 4 * 16
      // = 72.
      md.I = i + m * b2Dot(c, c);
      body_->SetMassData(&md);
    }
  }
  // Runs for every body type, as a change to static or kinematic alters the mass the joints see
  // too.
  for (b2JointEdge* e = body_->GetJointList(); e; e = e->next)
    if (auto* j = reinterpret_cast<Joint2D*>(e->joint->GetUserData().pointer)) j->masses_changed();
}

void Body2D::sync_from_transform() {
  detail::ReadPose read;
  if (!last_pose_.moved_away(transform(), last_stamp_, read)) return;
  // Moved by game code (or with a parent): teleport, keeping the velocity.
  body_->SetTransform(to_b2(read.pos), read.turn);
  // SetTransform does not wake a sleeping body by itself.
  body_->SetAwake(true);
  detail::wake_touching(body_);
  // Remembers the pose just applied, so the next comparison starts from it.
  last_pose_.set(read.pos, read.rot, read.turn);
}

void Body2D::write_to_transform() {
  Transform& t = transform();
  const b2Vec2 p = body_->GetPosition();
  // The simulation has no depth, so the object keeps its own z.
  t.set_position({p.x, p.y, t.position().z});
  t.set_rotation(angle_axis(rad_to_deg(body_->GetAngle()), Vec3{0, 0, 1}));
  // What the transform reads back (after its own rounding) is what the teleport test compares.
  // Reading it also keeps the stamp honest: a transform nobody read since a write is not
  // re-stamped by the next one.
  const Vec3 back = t.position();
  last_pose_.set({back.x, back.y}, t.rotation());
  // Taken after both writes, so that they are not mistaken for a move by game code.
  last_stamp_ = t.world_stamp();
}

// ---- Settings --------------------------------------------------------------------------------

void Body2D::set_type(BodyType2D type) {
  // world_ stays set after release, so a type change on a switched-off body marks these too.
  if (world_ && s_.type != type) {
    world_->impl().write_order_stale = true;
    world_->impl().special_stale = true;
  }
  s_.type = type;
  if (!body_ || body_->GetType() == to_b2_type(type)) return;
  body_->SetType(to_b2_type(type));
  // SetType has recomputed the mass from the shapes, which drops the overrides.
  apply_mass();
}

void Body2D::set_kinematic(bool on) {
  set_type(on ? BodyType2D::Kinematic : BodyType2D::Dynamic);
}

Vec2 Body2D::velocity() const {
  // The simulation changes the body's velocity without touching s_, so s_ is read only while there
  // is no body.
  return body_ ? to_pf(body_->GetLinearVelocity()) : s_.velocity;
}

void Body2D::set_velocity(Vec2 v) {
  s_.velocity = v;
  if (body_) body_->SetLinearVelocity(to_b2(v));
}

float Body2D::angular_velocity_deg() const {
  return body_ ? rad_to_deg(body_->GetAngularVelocity()) : s_.angular_velocity_deg;
}

void Body2D::set_angular_velocity_deg(float deg_per_s) {
  s_.angular_velocity_deg = deg_per_s;
  if (body_) body_->SetAngularVelocity(deg_to_rad(deg_per_s));
}

float Body2D::speed() const {
  return length(velocity());
}

void Body2D::add_force(Vec2 force) {
  // Without a body the force is dropped, not saved for later. The true wakes a sleeping body; the
  // other force, impulse and torque calls work the same way.
  if (body_) body_->ApplyForceToCenter(to_b2(force), true);
}

void Body2D::add_force_at(Vec2 force, Vec2 world_point) {
  if (body_) body_->ApplyForce(to_b2(force), to_b2(world_point), true);
}

void Body2D::add_impulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(to_b2(impulse), true);
}

void Body2D::add_torque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

float Body2D::mass() const {
  // Without a body this is the override alone, with 0 meaning none is set.
  return body_ ? body_->GetMass() : s_.mass;
}

void Body2D::set_mass(float kg) {
  // Zero and negative values both clear the override.
  s_.mass = kg > 0 ? kg : 0;
  apply_mass();
}

float Body2D::inertia() const {
  if (!body_) return s_.inertia;
  const b2Vec2 c = body_->GetLocalCenter();
  // GetInertia is about the body origin, so the centre's share is taken off, the reverse of the
  // last step in apply_mass: 72 - 4 * 16 = 8.
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Body2D::set_inertia(float kg_m2) {
  s_.inertia = kg_m2 > 0 ? kg_m2 : 0;
  apply_mass();
}

void Body2D::set_center_of_mass(Vec2 local) {
  s_.has_center = true;
  s_.center = local;
  apply_mass();
}

void Body2D::clear_center_of_mass() {
  s_.has_center = false;
  apply_mass();
}

Vec2 Body2D::center_of_mass_world() const {
  if (body_) return to_pf(body_->GetWorldCenter());
  const detail::Pose2 pose = detail::world_pose(transform());
  // The shapes' centroid is not known without a body, so the object's origin stands in unless a
  // centre was set.
  const Vec2 c = s_.has_center ? s_.center : Vec2{};
  const float cs = std::cos(pose.angle), sn = std::sin(pose.angle);
  // Rotates the centre by the object's angle, then adds its position: (1, 0) at 90 degrees on an
  // object at (1, 2) gives (1, 3).
  return {pose.pos.x + cs * c.x - sn * c.y, pose.pos.y + sn * c.x + cs * c.y};
}

void Body2D::set_linear_drag(float per_s) {
  s_.linear_drag = per_s;
  if (body_) body_->SetLinearDamping(per_s);
}

void Body2D::set_angular_drag(float per_s) {
  s_.angular_drag = per_s;
  if (body_) body_->SetAngularDamping(per_s);
}

void Body2D::set_gravity_scale(float scale) {
  s_.gravity_scale = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Body2D::set_freeze_position(bool on) {
  if (world_ && s_.freeze_position != on) world_->impl().special_stale = true;
  s_.freeze_position = on;
  // Every call takes the current position as the one to hold, even if freezing was already on.
  if (body_) frozen_pos_ = to_pf(body_->GetPosition());
}

void Body2D::set_freeze_rotation(bool on) {
  s_.freeze_rotation = on;
  if (!body_) return;
  body_->SetFixedRotation(on);
  // Changing fixed rotation makes Box2D recompute the mass from the shapes, so the overrides are
  // applied again.
  apply_mass();
}

void Body2D::set_bullet(bool on) {
  s_.bullet = on;
  if (body_) body_->SetBullet(on);
}

bool Body2D::sleeping() const {
  // False without a body, so false does not prove the body is in the world.
  return body_ && !body_->IsAwake();
}

void Body2D::wake_up() {
  if (body_) body_->SetAwake(true);
}

}  // namespace pf
