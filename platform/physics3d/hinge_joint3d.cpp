// HingeJoint3D: a Bullet hinge between two bodies, rebuilt whenever either body is remade.
#include "platform/physics3d/hinge_joint3d.hpp"

#include <algorithm>

#include "internal3d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

using detail::to_bt;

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

void HingeJoint3D::set_solver_iterations(int passes) {
  solver_iterations_ = std::max(0, passes);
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

// ---- The Bullet side ---------------------------------------------------------------------------

void Physics3D::Impl::make_joint(HingeJoint3D& j) {
  joints_settled = false;
  if (j.joint_) return;
  Body3D* a = j.object().get<Body3D>();
  if (!a || !a->entry_ || !a->entry_->in_world) return;
  Body3D* b = j.connected_.get();
  if (j.has_connected_ && (!b || !b->entry_ || !b->entry_->in_world)) return;
  if (b == a) return;
  const Transform& t = j.transform();
  Vec3 axis = normalized(t.rotation() * j.axis_);
  if (axis == Vec3{}) axis = k_forward;
  // The joint frame: origin at the anchor, z along the hinge axis; both bodies start at angle 0.
  const btQuaternion turn = shortestArcQuat(btVector3(0, 0, 1), to_bt(axis));
  const btTransform frame(turn, to_bt(t.to_world(j.anchor_)));
  auto joint = std::make_unique<detail::Joint3D>();
  joint->a = a;
  joint->b = b;
  btRigidBody& ra = *a->entry_->rigid;
  const btTransform in_a = ra.getWorldTransform().inverse() * frame;
  if (b) {
    btRigidBody& rb = *b->entry_->rigid;
    joint->hinge =
        std::make_unique<btHingeConstraint>(ra, rb, in_a, rb.getWorldTransform().inverse() * frame);
  } else {
    joint->hinge = std::make_unique<btHingeConstraint>(ra, in_a);
  }
  if (j.use_limits_) joint->hinge->setLimit(deg_to_rad(j.min_deg_), deg_to_rad(j.max_deg_));
  if (j.solver_iterations_ > 0) joint->hinge->setOverrideNumSolverIterations(j.solver_iterations_);
  world.addConstraint(joint->hinge.get(), true);
  ra.activate(true);
  j.joint_ = joint.release();
}

void Physics3D::Impl::release_joint(HingeJoint3D& j) {
  joints_settled = false;
  if (!j.joint_) return;
  world.removeConstraint(j.joint_->hinge.get());
  if (j.joint_->a && j.joint_->a->entry_) j.joint_->a->entry_->rigid->activate(true);
  if (j.joint_->b && j.joint_->b->entry_) j.joint_->b->entry_->rigid->activate(true);
  delete j.joint_;
  j.joint_ = nullptr;
}

void Physics3D::Impl::release_joints_of(Body3D& body) {
  for (HingeJoint3D* j : joints)
    if (j->joint_ && (j->joint_->a == &body || j->joint_->b == &body)) release_joint(*j);
}

void Physics3D::Impl::ensure_joints() {
  if (joints_settled) {
    // Nothing came, went or changed kind since: only Bullet switches a hinge off (one that
    // broke under an endless impulse), and it is switched back on as below.
    for (btHingeConstraint* h : working_hinges)
      if (!h->isEnabled()) h->setEnabled(true);
    return;
  }
  bool all_live = true;
  working_hinges.clear();
  for (HingeJoint3D* j : joints) {
    if (!j->joint_) make_joint(*j);
    if (!j->joint_) {
      all_live = false;
      continue;
    }
    // A hinge between bodies that are both moved by code (a ragdoll riding along) has nothing
    // to hold: the solver leaves it out until one of them moves by itself.
    const detail::Joint3D& h = *j->joint_;
    const bool idle = h.a->kinematic_ && (!h.b || h.b->kinematic_);
    if (h.hinge->isEnabled() == idle) h.hinge->setEnabled(!idle);
    if (!idle) working_hinges.push_back(h.hinge.get());
  }
  // make_joint above unsettles them; a waiting joint is tried again each step.
  joints_settled = all_live;
}

}  // namespace pf
