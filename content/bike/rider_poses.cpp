// Rider poses: a spring on each limb's hinge towards the pose the animator names.
#include "content/bike/rider_poses.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/material.hpp"

namespace content {

namespace {

constexpr int k_camera_lookup_steps = 50;
// The view spans -1 to 1 across; these are a screen width and half a screen width beyond it.
constexpr float k_rest_beyond = 3.0f;
// Smaller than k_rest_beyond, so a rider near one limit does not flip between states each step: at
// 2.5 a resting rider stays resting and a moving one keeps moving.
constexpr float k_wake_within = 2.0f;

}  // namespace

bool RiderPoses::out_of_sight(const pf::Transform& hips) {
  // The age grows only while the cached camera is usable; after 50 steps on one lookup the next
  // step asks again, which picks up a change of main camera.
  if (!camera_ || !camera_->active_and_enabled() || ++camera_age_ > k_camera_lookup_steps) {
    camera_ = pf::Camera::main();
    camera_age_ = 0;
  }
  // With no camera the rider counts as in sight, so it stays simulated.
  if (!camera_) return false;
  const pf::Vec3 view = pf::transform_point(camera_->view_matrix(), hips.position());
  const float x = std::fabs(pf::transform_point(camera_->projection_matrix(), view).x);
  return x > (resting_ ? k_wake_within : k_rest_beyond);
}

void RiderPoses::set_resting(bool on) {
  // The first limb's hinge leads to the hips, so without it the state stays as it was.
  if (resting_ == on || limbs.empty() || !limbs[0].hinge) return;
  resting_ = on;
  if (pf::Body3D* hips = limbs[0].hinge->connected_body()) hips->set_kinematic(on);
  for (const Limb& limb : limbs)
    if (limb.hinge)
      if (auto* part = limb.hinge->object().get<pf::Body3D>()) part->set_kinematic(on);
}

void RiderPoses::on_disable() {
  // Gives the bodies back to the solver, since otherwise only on_physics_step ends the rest.
  set_resting(false);
}

void RiderPoses::on_physics_step() {
  if (!anim) return;
  if (rest_out_of_sight && !limbs.empty() && limbs[0].hinge)
    if (const pf::Body3D* hips = limbs[0].hinge->connected_body()) {
      set_resting(out_of_sight(hips->transform()));
      if (resting_) return;
    }
  // Shifts pose numbers -1 to 3 onto indices 0 to 4; the clamp keeps any other number inside
  // pose_deg, so 7 uses the last pose.
  const int pose = std::clamp(anim->get_int("CharPoseNo") + 1, 0, k_pose_count - 1);
  for (const Limb& limb : limbs) {
    if (!limb.hinge || !limb.hinge->live()) continue;
    pf::Body3D* part = limb.hinge->object().get<pf::Body3D>();
    pf::Body3D* hips = limb.hinge->connected_body();
    if (!part || !hips) continue;
    // Stiffness is per radian, hence the conversion: 30 degrees off is about 0.52 rad, or 31 N m
    // at a stiffness of 60.
    const float off =
        pf::deg_to_rad(limb.pose_deg[static_cast<size_t>(pose)] - limb.hinge->angle_deg());
    // Measured against the hips, so a limb turning along with the whole rider is not braked.
    const float turning = part->angular_velocity_rad().z - hips->angular_velocity_rad().z;
    // Equal and opposite, so the pose moves the limbs and leaves the hips' lean alone.
    const float torque = stiffness * off - damping * turning;
    part->add_torque({0, 0, torque});
    hips->add_torque({0, 0, -torque});
  }
}

void OutfitFollower::on_late_frame() {
  if (!outfit) return;
  const pf::Material* source = outfit->drawn_material(0);
  auto* own = object().get<pf::Renderer>();
  if (!source || !own) return;
  const pf::Material* drawn = own->drawn_material(0);
  // Compares first, so own->material() is asked for and written only when the followed outfit's
  // texture differs.
  if (drawn && drawn->main_texture == source->main_texture) return;
  if (pf::Material* m = own->material()) m->main_texture = source->main_texture;
}

}  // namespace content
