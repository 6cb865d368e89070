// SkidMarks: copies of the mark template along the ground under a skidding wheel.
#include "trial/skid_marks.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/math/quat.hpp"
#include "platform/physics3d/wheel3d.hpp"
#include "trial/pro_bike.hpp"

// Tests both wheels in each physics step, the rear for low sideways stiffness and the front for
// brake torque, and passes a wheel that qualifies to drop, which copies the template just above
// its ground hit. Both wheels share lastSkidMarkPos, so a copy is turned toward the latest drop
// point, whichever wheel left it.
void SkidMarks::drop(const pf::Wheel3D& wheel, float x_scale) {
  pf::WheelHit3D hit;
  if (!skidMarkDecal || !linkToBike || linkToBike->bikeSpeed <= 1 || !wheel.ground_hit(hit)) return;
  const pf::Vec3 at = hit.point + pf::Vec3{0, 0.02f, 0};
  pf::Transform& t = skidMarkDecal->transform();
  pf::Vec3 scale = t.local_scale();
  scale.x = x_scale;
  t.set_local_scale(scale);
  // The zero vector stands for no earlier point: the first drop only records its position and
  // leaves no copy.
  if (lastSkidMarkPos != pf::Vec3{}) {
    const pf::Vec3 back = lastSkidMarkPos - at;
    // Two drops at the same point give no direction to look along, so the default turn is used.
    const pf::Quat turn = pf::length(back) > 0 ? pf::look_rotation(back) : pf::Quat{};
    pf::Ref<pf::SceneObject> mark = pf::SceneObject::copy(*skidMarkDecal, at, turn);
    if (mark) {
      mark->set_active(true);
      marks_.push_back(mark);
    }
    // Marks would otherwise pile up for as long as the scene lasts.
    while (marks_.size() > k_max_marks) {
      if (marks_.front()) pf::SceneObject::destroy(*marks_.front());
      marks_.pop_front();
    }
  }
  lastSkidMarkPos = at;
}

void SkidMarks::on_physics_step() {
  if (!linkToBike) return;
  const Pro_Bike& bike = *linkToBike;
  if (bike.coll_rearWheel && bike.coll_rearWheel->sideways_stiffness() < 0.5f)
    drop(*bike.coll_rearWheel, 1);
  if (bike.coll_frontWheel && bike.coll_frontWheel->brake_torque() >= bike.frontBrakePower)
    drop(*bike.coll_frontWheel, 0.6f);
}
