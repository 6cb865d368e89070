// A ray in 3D: origin and unit direction.
#pragma once

#include "platform/math/vec.hpp"

namespace pf {

struct Ray3 {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace pf
