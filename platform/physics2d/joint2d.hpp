// 2D joints between the body on this object and a connected body. A joint is in the world while
// it is enabled and both bodies are in the world; it is made again when a body comes back.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace pf {

class Body2D;
class Physics2D;

namespace detail {
struct World2D;
}

class Joint2D : public Component {
 public:
  Joint2D() = default;
  ~Joint2D() override;

  // The body on this object that is in the world, or nullptr.
  Body2D* body() const;
  Body2D* connected_body() const { return connected_.get(); }
  void set_connected_body(Body2D* body);
  // False until both bodies are in the world, and after the joint was removed or broke.
  bool in_world() const { return joint_ != nullptr; }

  void on_enable() override;
  void on_disable() override;
  // A copy onto a joint in the world takes effect at once.
  void on_copied() override { remake(); }

 protected:
  // Makes the joint again with the current settings (if it exists or could).
  void remake();
  // Removes the joint for good (until the component is switched off and on).
  void break_joint();
  bool broken() const { return broken_; }
  b2Joint* joint() const { return joint_; }

 private:
  friend class Body2D;
  friend struct detail::World2D;

  virtual b2Joint* make_joint(b2World& world, b2Body* a, b2Body* b) = 0;
  // After each world step; inv_dt in 1/s.
  virtual void after_step(float /*inv_dt*/) {}
  // Masses of either body changed.
  virtual void masses_changed() {}

  void try_make();
  void make_now(b2World& world);
  void remove();

  // Copies carry settings and the connected body (redirected inside copied trees).
  Ref<Body2D> connected_;
  Fresh<bool> live_ = false;
  Fresh<Physics2D*> world_ = nullptr;
  Fresh<b2Joint*> joint_ = nullptr;
  Fresh<bool> broken_ = false;
};

// Suspension: the connected wheel slides along an axis fixed in this body's frame, held by a
// spring, and turns freely (or under the motor). The spring rests where the wheel sits when the
// joint is first made.
class WheelJoint2D : public Copyable<WheelJoint2D, Joint2D> {
 public:
  // Axis in degrees counter-clockwise from the body's +x, in the body's frame. Changing it
  // makes the joint again with the same spring and rest position.
  float suspension_angle() const { return s_.axis_deg; }
  void set_suspension_angle(float deg);

  // Spring as frequency (Hz) and damping ratio, converted with the bodies' reduced mass
  // whenever the joint is made or a mass changes.
  float frequency_hz() const { return s_.hz; }
  float damping_ratio() const { return s_.ratio; }
  void set_spring(float frequency_hz, float damping_ratio);
  // Spring as stiffness (N/m) and damping (N·s/m), used as given.
  void set_spring_stiffness(float stiffness, float damping);
  // Current stiffness in N/m and damping in N·s/m (converted from Hz where that is used).
  float stiffness() const;
  float damping() const;

  // Motor turning the wheel relative to the body: speed in deg/s, torque limit in N·m.
  bool motor_enabled() const { return s_.motor; }
  void set_motor(bool on, float speed_deg_per_s, float max_torque);
  void set_motor_speed(float deg_per_s);
  // Spring travel along the axis from the rest position, m.
  float translation() const;

 private:
  b2Joint* make_joint(b2World& world, b2Body* a, b2Body* b) override;
  void masses_changed() override;
  void apply_spring();

  struct Settings {
    float axis_deg = 90;
    bool use_hz = true;
    float hz = 4;
    float ratio = 0.7f;
    float stiffness = 0;
    float damping = 0;
    bool motor = false;
    float motor_speed_deg = 0;
    float max_torque = 0;
  };
  // Where the wheel rested when the joint was first made, in the body's frame.
  struct Anchor {
    bool known = false;
    Vec2 local;
    const Body2D* wheel = nullptr;
  };

  Settings s_;
  Fresh<Anchor> anchor_;  // copies start without it
};

// A pin: the connected body turns about an anchor point fixed to this body.
class HingeJoint2D : public Copyable<HingeJoint2D, Joint2D> {
 public:
  // In this object's frame (m). A joint made again (re-enabled) pins the bodies where they are.
  Vec2 anchor() const { return anchor_; }
  void set_anchor(Vec2 local);
  // Limits on the turn of the connected body relative to this one, degrees.
  bool limits_enabled() const { return use_limits_; }
  void set_limits(float lower_deg, float upper_deg);
  void clear_limits();
  // Turn of the connected body relative to this one since the joint was made, degrees.
  float angle() const;
  // Reaction force (N) above which the joint breaks after a step; 0 never breaks. A broken
  // joint stays gone until the component is switched off and on again.
  float break_force() const { return break_force_; }
  void set_break_force(float newtons);
  using Joint2D::broken;

 private:
  b2Joint* make_joint(b2World& world, b2Body* a, b2Body* b) override;
  void after_step(float inv_dt) override;

  Vec2 anchor_;
  bool use_limits_ = false;
  float lower_deg_ = 0;
  float upper_deg_ = 0;
  float break_force_ = 0;
};

}  // namespace pf
