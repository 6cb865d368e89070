// DontGoThroughThings: keeps a fast body from passing through thin colliders. Each physics step
// it casts a ray over the way the body came since the last step; when the ray meets a collider on
// `layerMask`, the body is put back in front of it.
#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

namespace pf {
class Body3D;
}

class DontGoThroughThings : public pf::Copyable<DontGoThroughThings> {
 public:
  uint32_t layerMask = 0;  // the layers the guard ray meets; none by default
  float skinWidth = 0.1f;  // share of the body's thinnest half-size kept clear of the hit

  // Where the body goes when the way from `previous` over `moved` meets something `hit_distance`
  // along it (m): `partial_extent` in front of the hit, but never behind `previous`.
  static pf::Vec3 placed(pf::Vec3 previous, pf::Vec3 moved, float hit_distance,
                         float partial_extent);

  void on_create() override;
  void on_physics_step() override;

 private:
  pf::Fresh<pf::Ref<pf::Body3D>> body_;
  pf::Fresh<float> minimumExtent = 0, partialExtent = 0, sqrMinimumExtent = 0;  // m, m, m^2
  pf::Fresh<pf::Vec3> previousPosition;
};
