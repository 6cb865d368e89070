// KeptPose: the world pose a 2D body or collider last took from its transform (or left there),
// kept to tell a later read whether the object was moved in between.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/core/transform.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"

namespace pf::detail {

// The turn about z, in radians, that the physics layer reads from a world rotation.
inline float turn_of(Quat q) {
  const Vec3 x = q * Vec3{1, 0, 0};
  return std::atan2(x.y, x.x);
}

// Position (x, y) and rotation as read. The turn is made from the rotation only when a comparison
// or a teleport needs it: most poses left by the write-back are never compared, and a rotation
// read again with the same bits has the same turn.
// A pose as read from a transform, with its turn.
struct ReadPose {
  Vec2 pos;
  Quat rot;
  float turn = 0;
};

class KeptPose {
 public:
  Vec2 pos() const { return pos_; }

  void set(Vec2 pos, Quat rot) {
    pos_ = pos;
    rot_ = rot;
    turn_known_ = false;
  }
  void set(Vec2 pos, Quat rot, float turn) {
    pos_ = pos;
    rot_ = rot;
    turn_ = turn;
    turn_known_ = true;
  }

  float turn() {
    if (!turn_known_) {
      turn_ = turn_of(rot_);
      turn_known_ = true;
    }
    return turn_;
  }
  // The turn of `rot`, the kept one when the bits are the same.
  float turn_of_read(const Quat& rot) {
    return std::memcmp(&rot, &rot_, sizeof(Quat)) == 0 ? turn() : turn_of(rot);
  }
  // Whether a pose read as (pos, rot) is this one; `turn` gets the read pose's turn.
  bool matches(Vec2 pos, const Quat& rot, float& turn_out) {
    turn_out = turn_of_read(rot);
    return pos == pos_ && turn_out == turn();
  }
  // Whether `t` was moved away from this pose since `stamp`, its world stamp when last read
  // (brought up to date here); `read` gets the pose it shows when it was.
  bool moved_away(const Transform& t, uint64_t& stamp, ReadPose& read) {
    if (t.world_stamp() == stamp) return false;  // not moved since its pose was taken
    const Vec3 p = t.position();
    read.rot = t.rotation();
    stamp = t.world_stamp();
    read.pos = {p.x, p.y};
    return !matches(read.pos, read.rot, read.turn);
  }

 private:
  Vec2 pos_;
  Quat rot_;
  float turn_ = 0;
  bool turn_known_ = false;
};

}  // namespace pf::detail
