// HingeJoint3D: pins the Body3D on its object to a connected body (or to the world) so the two
// only turn about one shared axis.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace pf {

namespace detail {
struct Joint3D;
}

class HingeJoint3D : public Copyable<HingeJoint3D> {
 public:
  HingeJoint3D() = default;
  ~HingeJoint3D() override;

  void on_enable() override;
  // A copy onto a joint in the world takes effect at once.
  void on_copied() override { rebuild(); }
  void on_disable() override;

  // The other body; none pins this body to the world. Changing it (or anchor, axis, limits)
  // rebuilds the joint from the current poses, which become its zero angle.
  Body3D* connected_body() const { return connected_.get(); }
  void set_connected_body(Body3D* body);
  // Pivot point in this object's local space, metres.
  Vec3 anchor() const { return anchor_; }
  void set_anchor(Vec3 local);
  // Hinge axis in this object's local axes (need not be unit).
  Vec3 axis() const { return axis_; }
  void set_axis(Vec3 local);
  // Turning range in degrees about the axis, relative to the pose when the joint was made.
  void set_limits(float min_deg, float max_deg);
  void clear_limits();
  bool has_limits() const { return use_limits_; }
  float min_deg() const { return min_deg_; }
  float max_deg() const { return max_deg_; }
  // Passes of the solver this hinge takes each step; 0, the default, takes the world's count
  // (Physics3DSettings::solver_iterations). A hinge that only shapes a look can do with fewer.
  int solver_iterations() const { return solver_iterations_; }
  void set_solver_iterations(int passes);
  // Current turn in degrees relative to the pose when the joint was made; 0 while not live.
  float angle_deg() const;
  // True while the Bullet constraint exists (both bodies exist).
  bool live() const;

 private:
  friend class Physics3D;
  friend struct Physics3D::Impl;
  void rebuild();

  Ref<Body3D> connected_;
  bool has_connected_ = false;  // a connected body was given (it may since have gone)
  Vec3 anchor_{};
  Vec3 axis_{0, 0, 1};
  bool use_limits_ = false;
  float min_deg_ = 0;
  float max_deg_ = 0;
  int solver_iterations_ = 0;

  Fresh<Physics3D*> system_ = nullptr;
  Fresh<detail::Joint3D*> joint_ = nullptr;
};

}  // namespace pf
