// The animated rider's poses: the animator's "CharPoseNo" (-1 reset, 0 normal, 1 forward, 2 back,
// 3 ride) turns the rider's arms and legs on their hinges towards that pose's angles.
#pragma once

#include <array>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/renderer.hpp"

namespace content {

class RiderPoses : public pf::Copyable<RiderPoses> {
 public:
  static constexpr int k_pose_count = 5;  // pose numbers -1 to 3
  struct Limb {
    pf::Ref<pf::HingeJoint3D> hinge;
    // Hinge angle of each pose, degrees from the limb hanging straight down (forward positive).
    std::array<float, k_pose_count> pose_deg{};
  };

  pf::Ref<pf::Animator> anim;
  std::vector<Limb> limbs;
  float stiffness = 60;  // N m per radian the limb is off its pose
  float damping = 4;     // N m per rad/s it turns relative to the hips
  // For a rider the camera does not follow (the opponent's): a screen width or more beyond the
  // main camera's view, its hips and limbs ride along as they stand, kinematic, so the solver has
  // nothing of them to do; half a screen width from the view they come back to life at the
  // bike's speed.
  bool rest_out_of_sight = false;

  void on_physics_step() override;
  void on_disable() override;

  bool resting() const { return resting_; }

 private:
  // Whether the rider's hips stand far out of the main camera's view (with the hysteresis above).
  bool out_of_sight(const pf::Transform& hips);
  void set_resting(bool on);

  pf::Fresh<bool> resting_ = false;
  pf::Ref<pf::Camera> camera_;      // the main camera, looked up again now and then
  pf::Fresh<int> camera_age_ = 0;  // steps since the lookup
};

// On a part of the rider that wears the same outfit as another part (the second leg, the
// arms): keeps that part's texture, which the spawner sets on one renderer per slot.
class OutfitFollower : public pf::Copyable<OutfitFollower> {
 public:
  pf::Ref<pf::Renderer> outfit;  // the slot's renderer
  void on_late_frame() override;
};

}  // namespace content
