// Body2D: makes its scene object a rigid body of the 2D world. Colliders on the object and
// below it (down to the next body) give it its shape and, unless overridden, its mass.
#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/physics2d/kept_pose.hpp"
#include "platform/math/vec.hpp"

class b2Body;

namespace pf {

class Physics2D;
class Collider2D;
class Joint2D;

namespace detail {
struct World2D;
}

enum class BodyType2D { Dynamic, Kinematic, Static };

class Body2D : public Copyable<Body2D> {
 public:
  Body2D() = default;
  ~Body2D() override;

  BodyType2D type() const { return s_.type; }
  void set_type(BodyType2D type);
  bool kinematic() const { return s_.type == BodyType2D::Kinematic; }
  // Kinematic, or back to dynamic.
  void set_kinematic(bool on);

  // Linear velocity in m/s.
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  // Angular velocity in deg/s, counter-clockwise positive.
  float angular_velocity_deg() const;
  void set_angular_velocity_deg(float deg_per_s);
  // Speed in m/s.
  float speed() const;

  // Force in N at the centre of mass, for the coming step only.
  void add_force(Vec2 force);
  // Force in N at a world point (m), for the coming step only.
  void add_force_at(Vec2 force, Vec2 world_point);
  // Impulse in N·s at the centre of mass.
  void add_impulse(Vec2 impulse);
  // Torque in N·m, for the coming step only.
  void add_torque(float torque);

  // Mass in kg; set_mass(0) goes back to the colliders' densities.
  float mass() const;
  void set_mass(float kg);
  // Moment of inertia about the centre of mass in kg·m²; 0 takes it from the colliders (scaled
  // to an explicit mass).
  float inertia() const;
  void set_inertia(float kg_m2);
  // Centre of mass in the body object's frame (m); replaces the colliders' centroid.
  void set_center_of_mass(Vec2 local);
  void clear_center_of_mass();
  Vec2 center_of_mass_world() const;

  // Damping of linear and angular velocity, 1/s.
  float linear_drag() const { return s_.linear_drag; }
  void set_linear_drag(float per_s);
  float angular_drag() const { return s_.angular_drag; }
  void set_angular_drag(float per_s);
  float gravity_scale() const { return s_.gravity_scale; }
  void set_gravity_scale(float scale);
  // Keeps x and y where they are and drops linear velocity every step (rotation still free).
  bool freeze_position() const { return s_.freeze_position; }
  void set_freeze_position(bool on);
  bool freeze_rotation() const { return s_.freeze_rotation; }
  void set_freeze_rotation(bool on);
  // Continuous collision against other moving bodies too (fast, small bodies).
  bool bullet() const { return s_.bullet; }
  void set_bullet(bool on);

  bool sleeping() const;
  void wake_up();
  // True while the body is in the world (component active and enabled).
  bool in_world() const { return body_ != nullptr; }

  void on_enable() override;
  void on_disable() override;
  void on_copied() override;

 private:
  friend class Collider2D;
  friend class Joint2D;
  friend struct detail::World2D;

  struct Settings {
    BodyType2D type = BodyType2D::Dynamic;
    Vec2 velocity;
    float angular_velocity_deg = 0;
    float mass = 0;
    float inertia = 0;
    bool has_center = false;
    Vec2 center;
    float linear_drag = 0;
    float angular_drag = 0;
    float gravity_scale = 1;
    bool freeze_position = false;
    bool freeze_rotation = false;
    bool bullet = false;
  };

  void make();
  void release();
  void apply_settings();
  // Mass data from the colliders, then the explicit overrides; joints hear about it.
  void apply_mass();
  void sync_from_transform();
  void write_to_transform();

  // Copies carry the settings only; the copy makes its own body when it is enabled.
  Settings s_;
  Fresh<Physics2D*> world_ = nullptr;
  Fresh<b2Body*> body_ = nullptr;
  Fresh<detail::KeptPose> last_pose_;  // pose last read from or written to the transform
  Fresh<uint64_t> last_stamp_ = ~0ull;  // the transform's world stamp when that pose was taken
  Fresh<Vec2> frozen_pos_;
  Fresh<bool> written_asleep_ = false;  // asleep since its pose was last written
  Fresh<size_t> slot_ = 0;              // where the world lists it
};

}  // namespace pf
