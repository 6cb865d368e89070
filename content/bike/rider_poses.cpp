// Rider poses: a spring on each limb's hinge towards the pose the animator names.
#include "content/bike/rider_poses.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/material.hpp"

namespace content {

void RiderPoses::on_physics_step() {
  if (!anim) return;
  const int pose = std::clamp(anim->get_int("CharPoseNo") + 1, 0, k_pose_count - 1);
  for (const Limb& limb : limbs) {
    if (!limb.hinge || !limb.hinge->live()) continue;
    pf::Body3D* part = limb.hinge->object().get<pf::Body3D>();
    pf::Body3D* hips = limb.hinge->connected_body();
    if (!part || !hips) continue;
    const float off =
        pf::deg_to_rad(limb.pose_deg[static_cast<size_t>(pose)] - limb.hinge->angle_deg());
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
  if (drawn && drawn->main_texture == source->main_texture) return;
  if (pf::Material* m = own->material()) m->main_texture = source->main_texture;
}

}  // namespace content
