// HingeJoint3D: a Bullet hinge between two bodies, rebuilt whenever either body is remade.
#include "platform/physics3d/hinge_joint3d.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "internal3d.hpp"

namespace pf {

HingeJoint3D::~HingeJoint3D() {
  if (system_) {
    Physics3D::Impl& im = *system_->impl_;
    im.release_joint(*this);
    std::erase(im.joints, this);
  }
}

void HingeJoint3D::on_enable() {
  system_ = &Engine::current().system<Physics3D>();
  Physics3D::Impl& im = *system_->impl_;
  if (std::find(im.joints.begin(), im.joints.end(), this) == im.joints.end())
    im.joints.push_back(this);
  im.make_joint(*this);
}

void HingeJoint3D::on_disable() {
  if (!system_) return;
  Physics3D::Impl& im = *system_->impl_;
  im.release_joint(*this);
  std::erase(im.joints, this);
  system_ = nullptr;
}

void HingeJoint3D::rebuild() {
  if (!system_) return;
  system_->impl_->release_joint(*this);
  system_->impl_->make_joint(*this);
}

void HingeJoint3D::set_connected_body(Body3D* body) {
  connected_ = Ref<Body3D>(body);
  has_connected_ = body != nullptr;
  rebuild();
}

void HingeJoint3D::set_anchor(Vec3 local) {
  anchor_ = local;
  rebuild();
}

void HingeJoint3D::set_axis(Vec3 local) {
  axis_ = local;
  rebuild();
}

void HingeJoint3D::set_limits(float min_deg, float max_deg) {
  use_limits_ = true;
  min_deg_ = std::min(min_deg, max_deg);
  max_deg_ = std::max(min_deg, max_deg);
  rebuild();
}

void HingeJoint3D::clear_limits() {
  use_limits_ = false;
  rebuild();
}

float HingeJoint3D::angle_deg() const {
  return joint_ ? rad_to_deg(joint_->hinge->getHingeAngle()) : 0.0f;
}

bool HingeJoint3D::live() const {
  return joint_ != nullptr;
}

}  // namespace pf
