// Wheel3D: a ray-cast suspension wheel that carries, drives, brakes and steers the nearest Body3D
// on its object or above it. The wheel has no body or shape of its own: each physics step a ray
// from its centre down its object's -y axis finds the ground, a spring and damper push the body
// up along the ground's normal at the hit point, and the wheel's grip drives, brakes and holds it
// sideways (applied level with the body's centre of mass, so grip never rocks the body on its
// springs). Units: metres, kilograms, seconds, newtons; angles in degrees.
#pragma once

#include "platform/core/component.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace pf {

// Where the wheel meets the ground this step.
struct WheelHit3D {
  Collider3D* collider = nullptr;
  Vec3 point;               // world, metres
  Vec3 normal;              // world, unit
  float force = 0;          // suspension force pushing the body, N
  float forward_slip = 0;   // contact point's speed along the wheel's heading over ground, m/s
  float sideways_slip = 0;  // and across it, m/s
};

class Wheel3D : public Copyable<Wheel3D> {
 public:
  Wheel3D() = default;
  ~Wheel3D() override;

  void on_enable() override;
  void on_disable() override;

  // ---- Settings.
  float radius() const { return radius_; }
  void set_radius(float m) { radius_ = m > 0.001f ? m : 0.001f; }
  // The wheel's centre at full extension, in its object's local axes, metres.
  Vec3 center() const { return center_; }
  void set_center(Vec3 local) { center_ = local; }
  // Travel of the suspension below the centre, metres.
  float suspension_distance() const { return suspension_distance_; }
  void set_suspension_distance(float m) { suspension_distance_ = m > 0 ? m : 0; }
  // Spring in N/m per metre of compression from full extension; damper in N*s/m.
  float spring() const { return spring_; }
  void set_spring(float n_per_m) { spring_ = n_per_m > 0 ? n_per_m : 0; }
  float damper() const { return damper_; }
  void set_damper(float ns_per_m) { damper_ = ns_per_m > 0 ? ns_per_m : 0; }
  // Mass of the spinning wheel (kg); with the radius it sets the spin's inertia, m*r^2/2.
  float mass() const { return mass_; }
  void set_mass(float kg) { mass_ = kg > 0.01f ? kg : 0.01f; }
  // Grip coefficients along and across the heading (friction force = coefficient x load).
  float forward_friction() const { return forward_friction_; }
  void set_forward_friction(float mu) { forward_friction_ = mu > 0 ? mu : 0; }
  float sideways_friction() const { return sideways_friction_; }
  void set_sideways_friction(float mu) { sideways_friction_ = mu > 0 ? mu : 0; }
  // Scales the sideways grip: 1 holds as the coefficient says, towards 0 the wheel slides.
  float sideways_stiffness() const { return sideways_stiffness_; }
  void set_sideways_stiffness(float k) { sideways_stiffness_ = k > 0 ? k : 0; }
  // Drag on a free spin, N*m per rad/s.
  float spin_damping() const { return spin_damping_; }
  void set_spin_damping(float nms) { spin_damping_ = nms > 0 ? nms : 0; }

  // ---- Controls, read at each step.
  float motor_torque() const { return motor_torque_; }
  void set_motor_torque(float nm) { motor_torque_ = nm; }  // N*m, positive drives forward
  float brake_torque() const { return brake_torque_; }
  void set_brake_torque(float nm) { brake_torque_ = nm > 0 ? nm : 0; }  // N*m
  // Turn of the heading about the object's y axis, degrees (positive turns +z towards +x).
  float steer_angle() const { return steer_angle_; }
  void set_steer_angle(float deg) { steer_angle_ = deg; }

  // ---- State of the last step.
  // Revolutions per minute, positive rolling forward (+z).
  float rpm() const;
  // Spin in rad/s; setting it (e.g. to 0 at a reset) keeps the wheel's other state.
  float spin_rad() const { return *spin_; }
  void set_spin_rad(float rad_per_s) { *spin_ = rad_per_s; }
  bool grounded() const { return grounded_.collider != nullptr; }
  // True with the hit filled in while the wheel touched the ground in the last step.
  bool ground_hit(WheelHit3D& out) const;
  // Where the wheel's visual belongs: its centre at the suspension's present extension (world,
  // metres) and its rotation (the object's, turned by the steer angle and the spin so far).
  void world_pose(Vec3& position, Quat& rotation) const;

 private:
  friend struct Physics3D::Impl;

  float radius_ = 0.35f;
  Vec3 center_{};
  float suspension_distance_ = 0.2f;
  float spring_ = 35000;
  float damper_ = 4500;
  float mass_ = 20;
  float forward_friction_ = 1;
  float sideways_friction_ = 1;
  float sideways_stiffness_ = 1;
  float spin_damping_ = 0.25f;
  float motor_torque_ = 0;
  float brake_torque_ = 0;
  float steer_angle_ = 0;

  Fresh<float> spin_ = 0.0f;        // rad/s
  Fresh<float> turned_ = 0.0f;      // spin so far, degrees, kept within one turn
  Fresh<float> extension_ = -1.0f;  // metres below the centre; -1 before any step
  Fresh<WheelHit3D> grounded_;
  Fresh<Physics3D*> system_ = nullptr;
};

}  // namespace pf
