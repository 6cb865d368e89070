// Position, rotation and scale of a scene object, relative to its parent.
#pragma once

#include <vector>

#include "platform/core/ref.hpp"

#include "platform/math/mat4.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class SceneObject;

enum class Space { Self, World };

class Transform : public Tracked {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }

  // World pose. Setting it keeps the parent and changes the local pose to match.
  Vec3 position() const { return stale_ & k_position ? make_position() : world_position_; }
  void set_position(Vec3 p);
  Quat rotation() const { return stale_ & k_rotation ? make_rotation() : world_rotation_; }
  void set_rotation(Quat q);
  // Euler angles in degrees (z, then x, then y), each read back in [0, 360).
  Vec3 euler() const;
  void set_euler(Vec3 deg);

  Vec3 local_position() const { return local_pos_; }
  void set_local_position(Vec3 p);
  Quat local_rotation() const { return local_rot_; }
  void set_local_rotation(Quat q);
  Vec3 local_euler() const;
  void set_local_euler(Vec3 deg);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);
  // Product of the scales up the chain (rotation shear ignored).
  Vec3 lossy_scale() const;

  // Own axes in world space.
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

  // Moves by an offset in own axes (Self) or world axes.
  void translate(Vec3 offset, Space space = Space::Self);
  // Turns by Euler degrees about own axes (Self) or world axes.
  void rotate(Vec3 euler_deg, Space space = Space::Self);
  // Points forward (+z) at a world point, up as close to `up` as possible.
  void look_at(Vec3 point, Vec3 up = {0, 1, 0});

  Vec3 to_world(Vec3 local_point) const;
  Vec3 to_local(Vec3 world_point) const;
  Vec3 direction_to_world(Vec3 local_dir) const;
  const Mat4& local_to_world() const { return stale_ & k_matrix ? make_matrix() : world_; }
  const Mat4& world_to_local() const { return stale_ & k_inverse ? make_inverse() : world_inverse_; }

  Transform* parent() const { return parent_; }
  // Re-parents; with keep_world the world pose stays as it was. nullptr detaches.
  void set_parent(Transform* parent, bool keep_world = true);
  int child_count() const { return static_cast<int>(children_.size()); }
  Transform& child(int i) const { return *children_[static_cast<size_t>(i)]; }
  const std::vector<Transform*>& children() const { return children_; }
  Transform& root();
  bool is_child_of(const Transform& ancestor) const;

  // Bumped by every write to this transform; physics uses it to notice teleports.
  uint64_t version() const { return version_; }
  // Bumped by every change of any transform's parent: orders made from parent depths stay
  // good while it stands.
  static uint64_t hierarchy_changes() { return hierarchy_changes_; }
  // Changes whenever the world pose may have moved since it was last read, by a write here or
  // anywhere up the chain. A reader that keeps what it read beside this stamp need not read again
  // while the stamp stands.
  uint64_t world_stamp() const { return world_stamp_; }

 private:
  friend class SceneObject;
  friend class Engine;
  void touched();
  // A change of the local position only: world rotations here and below stand.
  void moved();
  void detach_quietly();
  // Forgets the cached world values here and below (they are remade on the next read).
  void invalidate();
  // Forgets the world matrices, inverses and positions here and below, keeping rotations.
  void invalidate_placement();
  // The world values made anew from the parent's and kept (the readers above return them while
  // they stand).
  Vec3 make_position() const;
  Quat make_rotation() const;
  const Mat4& make_matrix() const;
  const Mat4& make_inverse() const;
  // inverse(rotation()), kept beside it: children setting their world rotation divide by it.
  Quat rotation_inverse() const;

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 local_pos_{};
  Quat local_rot_{};
  Vec3 local_scale_{1, 1, 1};
  uint64_t version_ = 0;
  uint64_t world_stamp_ = 0;
  inline static uint64_t hierarchy_changes_ = 0;

  // World values, each made on first read and kept while nothing up the chain changes: one
  // parent walk per change instead of one per read.
  enum Stale : unsigned {
    k_matrix = 1,
    k_inverse = 2,
    k_rotation = 4,
    k_position = 8,
    k_rotation_inverse = 16,
    k_all = 31
  };
  mutable unsigned stale_ = k_all;
  mutable Mat4 world_;
  mutable Mat4 world_inverse_;
  mutable Quat world_rotation_;
  mutable Quat world_rotation_inverse_;
  mutable Vec3 world_position_;
};

}  // namespace pf
