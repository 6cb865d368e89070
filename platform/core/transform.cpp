// Transform hierarchy maths: world poses are derived from the local chain and kept until it
// changes.
#include "platform/core/transform.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"

namespace pf {

const Mat4& Transform::make_matrix() const {
  const Mat4 local = Mat4::trs(local_pos_, local_rot_, local_scale_);
  world_ = parent_ ? parent_->local_to_world() * local : local;
  stale_ &= ~k_matrix;
  return world_;
}

const Mat4& Transform::make_inverse() const {
  world_inverse_ = inverse(local_to_world());
  stale_ &= ~k_inverse;
  return world_inverse_;
}

// A top-level transform keeps its values too: a child's read of them is what tells
// invalidate() that something below may be cached.
Vec3 Transform::make_position() const {
  world_position_ = parent_ ? transform_point(parent_->local_to_world(), local_pos_) : local_pos_;
  stale_ &= ~k_position;
  return world_position_;
}

void Transform::set_position(Vec3 p) {
  local_pos_ = parent_ ? transform_point(parent_->world_to_local(), p) : p;
  moved();
}

Quat Transform::make_rotation() const {
  world_rotation_ = parent_ ? parent_->rotation() * local_rot_ : local_rot_;
  stale_ &= ~k_rotation;
  return world_rotation_;
}

Quat Transform::rotation_inverse() const {
  if (stale_ & k_rotation_inverse) {
    world_rotation_inverse_ = inverse(rotation());
    stale_ &= ~k_rotation_inverse;
  }
  return world_rotation_inverse_;
}

void Transform::set_rotation(Quat q) {
  local_rot_ = parent_ ? parent_->rotation_inverse() * q : q;
  touched();
}

Vec3 Transform::euler() const {
  return to_euler_deg(rotation());
}
void Transform::set_euler(Vec3 deg) {
  set_rotation(from_euler_deg(deg));
}

void Transform::set_local_position(Vec3 p) {
  local_pos_ = p;
  moved();
}
void Transform::set_local_rotation(Quat q) {
  local_rot_ = q;
  touched();
}
Vec3 Transform::local_euler() const {
  return to_euler_deg(local_rot_);
}
void Transform::set_local_euler(Vec3 deg) {
  set_local_rotation(from_euler_deg(deg));
}
void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  touched();
}

Vec3 Transform::lossy_scale() const {
  Vec3 s = local_scale_;
  for (Transform* p = parent_; p; p = p->parent_) s = scale(s, p->local_scale_);
  return s;
}


void Transform::translate(Vec3 offset, Space space) {
  set_position(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(Vec3 euler_deg, Space space) {
  const Quat turn = from_euler_deg(euler_deg);
  if (space == Space::Self) {
    set_local_rotation(local_rot_ * turn);
  } else {
    set_rotation(turn * rotation());
  }
}

void Transform::look_at(Vec3 point, Vec3 up) {
  const Vec3 dir = point - position();
  if (length_sq(dir) < 1e-12f) return;
  set_rotation(look_rotation(dir, up));
}

Vec3 Transform::to_world(Vec3 local_point) const {
  return transform_point(local_to_world(), local_point);
}
Vec3 Transform::to_local(Vec3 world_point) const {
  return transform_point(world_to_local(), world_point);
}
Vec3 Transform::direction_to_world(Vec3 local_dir) const {
  return rotation() * local_dir;
}

void Transform::set_parent(Transform* parent, bool keep_world) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossy_scale();
  detach_quietly();
  ++hierarchy_changes_;
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world) {
    local_pos_ = parent_ ? transform_point(parent_->world_to_local(), wp) : wp;
    local_rot_ = parent_ ? parent_->rotation_inverse() * wr : wr;
    if (parent_) {
      const Vec3 ps = parent_->lossy_scale();
      local_scale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0,
                      ps.z != 0 ? ws.z / ps.z : 0};
    } else {
      local_scale_ = ws;
    }
  }
  touched();
  owner_->hierarchy_changed();
}

void Transform::detach_quietly() {
  if (!parent_) return;
  ++hierarchy_changes_;
  invalidate();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::is_child_of(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Transform::touched() {
  ++version_;
  invalidate();
}

void Transform::moved() {
  ++version_;
  invalidate_placement();
}

void Transform::invalidate_placement() {
  // A world matrix is made from the parent's, so a transform whose matrix is stale has nothing
  // positional cached below it (a position is read through the parent's matrix, an inverse
  // through its own). Rotations (and their inverses) do not depend on positions and stay.
  constexpr unsigned placement = k_matrix | k_inverse | k_position;
  if ((stale_ & placement) == placement) return;
  stale_ |= placement;
  ++world_stamp_;
  for (Transform* child : children_) child->invalidate_placement();
}

void Transform::invalidate() {
  // Whatever was read below a transform was read through it, so a transform with nothing
  // cached has nothing cached below it either. For the same reason a pose read since the last
  // change left something cached, so every change after a read reaches the stamp.
  if (stale_ == k_all) return;
  stale_ = k_all;
  ++world_stamp_;
  for (Transform* child : children_) child->invalidate();
}

}  // namespace pf
