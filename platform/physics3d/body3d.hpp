// Body3D: a rigid body driven by the 3D world. Its colliders are the Collider3D components on its
// object and on descendants that have no nearer body.
#pragma once

#include <array>

#include "platform/core/component.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace pf {

namespace detail {
struct Entry3D;
}

class Body3D : public Copyable<Body3D> {
 public:
  Body3D() = default;
  // Copies carry settings only; the copy makes its own body when enabled.
  ~Body3D() override;

  void on_enable() override;
  // A copy onto a body in the world takes effect at once.
  void on_copied() override;
  void on_disable() override;

  // ---- Settings. Set before the body exists, they apply when it is made.
  float mass() const { return mass_; }
  void set_mass(float kg);  // at least 0.0001 kg
  bool kinematic() const { return kinematic_; }
  // A kinematic body follows its transform and pushes dynamic bodies without being pushed.
  void set_kinematic(bool on);
  bool uses_gravity() const { return gravity_; }
  void set_gravity(bool on);
  // Linear drag in 1/s, applied each step as v <- v / (1 + dt * drag); any value >= 0 works.
  float drag() const { return drag_; }
  void set_drag(float per_s);
  // Angular drag in 1/s, the same formula on the angular velocity.
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float per_s);
  // Cap on the angular speed in radians per second, enforced after every step.
  float max_angular_velocity_rad() const { return max_angular_velocity_; }
  void set_max_angular_velocity_rad(float rad_per_s);
  // Centre of mass in the object's local axes, metres. Until set it is the volume-weighted
  // centre of the colliders (the object's origin when there are none).
  Vec3 center_of_mass() const;
  void set_center_of_mass(Vec3 local);
  void reset_center_of_mass();
  // Inertia about the centre of mass along the object's axes (kg*m^2), in place of the one the
  // colliders give: a frame whose spin is shared with jointed parts needs more than its box.
  void set_inertia(Vec3 kg_m2);
  void reset_inertia();
  // Sweeps fast motion so a thin wall cannot be skipped within one step. Bullet sweeps only a
  // body made of one convex collider centred on its centre of mass; on others it does nothing.
  // The sweep is a sphere of 0.9 times the shape's smallest half size, used once a step moves
  // the body more than half that size.
  bool continuous_collision() const { return ccd_; }
  void set_continuous_collision(bool on);
  // Keeps a contact's friction anchored where it began, so a braked wheel does not creep.
  bool friction_anchor() const { return friction_anchor_; }
  void set_friction_anchor(bool on);
  // Bullet's gyroscopic term (on by default). A body that turns about one of its own axes, as
  // parts hinged about one axis do, has none worth its cost: each step it is about a tenth of
  // what the solver spends on such a body.
  bool gyroscopic() const { return gyroscopic_; }
  void set_gyroscopic(bool on);
  bool freeze_rotation() const;
  // No rotation at all (angular factor 0 on every world axis).
  void set_freeze_rotation(bool on);
  // Freezes motion along / rotation about single world axes, keeping the body's contacts; the
  // velocity along a newly frozen axis is dropped, so a locked wheel stops turning at once.
  void set_constraints(bool freeze_pos_x, bool freeze_pos_y, bool freeze_pos_z, bool freeze_rot_x,
                       bool freeze_rot_y, bool freeze_rot_z);
  void clear_constraints();
  // Smoothing of the drawn pose between steps; stored for the renderer, physics ignores it.
  bool interpolate() const { return interpolate_; }
  void set_interpolate(bool on) { interpolate_ = on; }

  // ---- State.
  Vec3 velocity() const;  // m/s
  void set_velocity(Vec3 v);
  Vec3 angular_velocity_rad() const;  // rad/s, world axes
  void set_angular_velocity_rad(Vec3 rad_per_s);
  // Where the object's origin is (world, metres). Setting it moves the body at once; the
  // transform follows at the next write-back (a kinematic body's transform moves at once).
  Vec3 position() const;
  void set_position(Vec3 p);
  Quat rotation() const;
  bool sleeping() const;
  void wake_up();

  // ---- Forces. Force-mode forces and torques last the coming step only. Ignored while the
  // body does not exist or is kinematic.
  void add_force(Vec3 force, ForceMode3D mode = ForceMode3D::Force);           // world axes
  void add_relative_force(Vec3 force, ForceMode3D mode = ForceMode3D::Force);  // body axes
  void add_torque(Vec3 torque, ForceMode3D mode = ForceMode3D::Force);         // N*m, world axes
  void add_relative_torque(Vec3 torque, ForceMode3D mode = ForceMode3D::Force);
  // Pushes the body away from `centre`: magnitude force * (1 - d / radius), where d is the
  // distance from centre to the centre of mass, nothing at d >= radius (or radius <= 0). The
  // direction runs from centre lowered by upwards_modifier metres to the centre of mass, so a
  // positive modifier lifts things; a body exactly there is pushed straight up. Applied at the
  // centre of mass (no spin).
  void add_explosion_force(float force, Vec3 centre, float radius, float upwards_modifier = 0,
                           ForceMode3D mode = ForceMode3D::Force);

  // True while the Bullet body exists (active and enabled).
  bool live() const { return entry_ != nullptr; }

 private:
  friend class Physics3D;
  friend struct Physics3D::Impl;
  friend class Collider3D;
  friend class HingeJoint3D;

  float mass_ = 1;
  bool kinematic_ = false;
  bool gravity_ = true;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  float max_angular_velocity_ = 7;
  bool com_set_ = false;
  Vec3 com_{};
  bool inertia_set_ = false;
  Vec3 inertia_{};
  bool ccd_ = false;
  bool friction_anchor_ = false;
  bool gyroscopic_ = true;
  std::array<bool, 6> freeze_{};  // pos x y z, rot x y z
  bool interpolate_ = false;
  Vec3 initial_velocity_{};
  Vec3 initial_angular_velocity_{};

  Fresh<Physics3D*> system_ = nullptr;
  Fresh<detail::Entry3D*> entry_ = nullptr;
};

}  // namespace pf
