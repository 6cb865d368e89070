// Wheel3D: the ray, spring, damper and friction impulses, applied to Bullet just before each step.
#include "platform/physics3d/wheel3d.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "internal3d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

using detail::Entry3D;
using detail::from_bt;
using detail::to_bt;

Wheel3D::~Wheel3D() {
  if (system_) std::erase(system_->impl_->wheels, this);
}

void Wheel3D::on_enable() {
  system_ = &Engine::current().system<Physics3D>();
  auto& wheels = system_->impl_->wheels;
  if (std::find(wheels.begin(), wheels.end(), this) == wheels.end()) wheels.push_back(this);
}

void Wheel3D::on_disable() {
  if (!system_) return;
  std::erase(system_->impl_->wheels, this);
  system_ = nullptr;
  grounded_ = WheelHit3D{};
}

float Wheel3D::rpm() const {
  return *spin_ * 60.0f / (2.0f * std::numbers::pi_v<float>);
}

bool Wheel3D::ground_hit(WheelHit3D& out) const {
  if (!grounded()) return false;
  out = grounded_;
  return true;
}

void Wheel3D::world_pose(Vec3& position, Quat& rotation) const {
  const Transform& t = object().transform();
  const float extension = *extension_ < 0 ? suspension_distance_ : *extension_;
  position = t.to_world(center_) - t.up() * extension;
  rotation = t.rotation() * angle_axis(steer_angle_, k_up) * angle_axis(*turned_, k_right);
}

namespace {

Body3D* body_above(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    for (Body3D* b : p->get_all<Body3D>())
      if (b->live()) return b;
  return nullptr;
}

// Keeps |v| within limit.
float clamp_abs(float v, float limit) {
  return std::clamp(v, -limit, limit);
}

}  // namespace

// One wheel's ground test and impulses. Sideways and braking impulses are shared among the body's
// grounded wheels (`sharing`), so two wheels together cancel a slide once, not twice.
struct WheelStep {
  Wheel3D* wheel = nullptr;
  btRigidBody* rigid = nullptr;
  const btCollisionObject* ground = nullptr;
  btVector3 point, normal, up;
  float compression = 0;  // metres
  bool hit = false;
};

void Physics3D::Impl::step_wheels(float dt) {
  if (wheels.empty() || !(dt > 0)) return;
  std::vector<WheelStep> steps;
  steps.reserve(wheels.size());
  for (Wheel3D* w : wheels) {
    const SceneObject& o = w->object();
    WheelStep s;
    s.wheel = w;
    Body3D* body = body_above(o);
    const Transform& t = o.transform();
    const Vec3 up = normalized(t.up());
    const Vec3 centre = t.to_world(w->center_);
    const float reach = w->suspension_distance_ + w->radius_;
    detail::ClosestSolidRay ray;
    ray.skip = body ? body->entry_->rigid.get() : nullptr;
    ray.layer_mask = owner.collision_mask(std::clamp(o.layer(), 0, k_layer_count - 1));
    ray.direction = to_bt(-up);
    ray.m_collisionFilterGroup = -1;
    ray.m_collisionFilterMask = -1;
    ray_test(to_bt(centre), to_bt(centre - up * reach), ray);
    w->grounded_ = WheelHit3D{};
    if (ray.collider) {
      const float distance = ray.m_closestHitFraction * reach;
      s.hit = true;
      s.ground = ray.m_collisionObject;
      s.point = to_bt(centre - up * distance);
      s.normal = ray.normal.normalized();
      s.up = to_bt(up);
      s.compression = reach - distance;
      *w->extension_ = std::max(distance - w->radius_, 0.0f);
      w->grounded_.collider = ray.collider;
      w->grounded_.point = from_bt(s.point);
      w->grounded_.normal = from_bt(s.normal);
    } else {
      *w->extension_ = w->suspension_distance_;
    }
    if (body && !body->kinematic_) s.rigid = body->entry_->rigid.get();
    steps.push_back(s);
  }

  for (WheelStep& s : steps) {
    Wheel3D& w = *s.wheel;
    const float inertia = 0.5f * w.mass_ * w.radius_ * w.radius_;
    float& spin = *w.spin_;
    if (!s.hit || !s.rigid) {
      // A free wheel: the motor spins it up, the brake and the bearing slow it.
      spin += w.motor_torque_ / inertia * dt;
      spin -= spin * std::min(w.spin_damping_ / inertia * dt, 1.0f);
      const float braked = w.brake_torque_ / inertia * dt;
      spin = std::abs(spin) <= braked ? 0 : spin - std::copysign(braked, spin);
    } else {
      btRigidBody& r = *s.rigid;
      int sharing = 0;
      for (const WheelStep& o : steps) sharing += (o.hit && o.rigid == s.rigid) ? 1 : 0;
      const btVector3 rel = s.point - r.getCenterOfMassPosition();
      const btVector3 v = r.getVelocityInLocalPoint(rel);  // at the ground
      // Spring on the compression, damper on how fast the hit point closes in along the axis.
      // The damper is taken implicitly (it may at most stop the closing, with the body's mass at
      // that point shared among its grounded wheels): explicitly, a stiff damper on a light
      // body overshoots each step and the body bounces off.
      const float closing = -v.dot(s.up);
      const float up_inverse_mass =
          r.computeImpulseDenominator(s.point, s.up) * static_cast<float>(sharing);
      const float damped = closing * w.damper_ * dt / (1 + w.damper_ * dt * up_inverse_mass);
      const float load = std::max(w.spring_ * s.compression * dt + damped, 0.0f);  // N*s
      const float force = load / dt;
      btVector3 impulse = s.normal * load;

      const Transform& t = w.object().transform();
      const Vec3 heading = angle_axis(w.steer_angle_, t.up()) * t.forward();
      btVector3 forward = to_bt(heading) - s.normal * s.normal.dot(to_bt(heading));
      if (forward.length2() < 1e-8f) forward = to_bt(t.forward());
      forward.normalize();
      const btVector3 side = s.normal.cross(forward).normalized();
      // Grip acts level with the centre of mass, on that point's velocity: at the ground a push
      // would rock the body on its springs, and the rocking would read as a slide that the next
      // step's push feeds (a resting body drifts, a braked one creeps).
      const btVector3 level = rel - s.up * rel.dot(s.up);
      const btVector3 grip_point = r.getCenterOfMassPosition() + level;
      const btVector3 vg = r.getVelocityInLocalPoint(level);
      const float vf = vg.dot(forward);
      const float vs = vg.dot(side);
      const float share = 1.0f / static_cast<float>(sharing);

      // Sideways: cancel the slide within the grip the stiffness leaves.
      const float side_mass = 1.0f / r.computeImpulseDenominator(grip_point, side);
      const float side_grip = w.sideways_friction_ * w.sideways_stiffness_ * load;
      btVector3 friction = side * clamp_abs(-vs * side_mass * share, side_grip);

      // Along: the motor pushes, the brake opposes the rolling without reversing it.
      const float grip = w.forward_friction_ * load;
      const float along_mass = 1.0f / r.computeImpulseDenominator(grip_point, forward);
      const float brake =
          std::min(w.brake_torque_ / w.radius_ * dt, std::abs(vf) * along_mass * share);
      const float drive = w.motor_torque_ / w.radius_ * dt - std::copysign(brake, vf);
      friction += forward * clamp_abs(drive, grip);
      // A brake stronger than the grip locks the wheel; otherwise it rolls with the ground.
      const bool locked = w.brake_torque_ > 0 && w.brake_torque_ / w.radius_ * dt >= grip;
      spin = locked ? 0 : vf / w.radius_;

      r.activate(true);
      r.applyImpulse(impulse, rel);
      r.applyImpulse(friction, level);
      impulse += friction;
      if (const auto* e = static_cast<const Entry3D*>(s.ground->getUserPointer());
          e && e->kind == Entry3D::Kind::Body && e->rigid.get() != s.rigid &&
          !e->body->kinematic_) {
        e->rigid->activate(true);
        e->rigid->applyImpulse(-impulse, s.point - e->rigid->getCenterOfMassPosition());
      }
      w.grounded_.force = force;
      w.grounded_.forward_slip = vf - spin * w.radius_;
      w.grounded_.sideways_slip = vs;
    }
    *w.turned_ = std::fmod(*w.turned_ + spin * dt * 180.0f / std::numbers::pi_v<float>, 360.0f);
  }
}

}  // namespace pf
