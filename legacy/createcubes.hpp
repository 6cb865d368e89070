// The level editor's point dropper: each press of the primary button casts a ray from the
// dropper along its forward axis and leaves a "Point" marker where the ray hits.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/physics3d.hpp"

class createcubes : public pf::Copyable<createcubes> {
 public:
  static constexpr const char* k_marker = "Point";  // the resource dropped

  pf::Vec3 startpos;  // where create() puts the dropper back

  void on_create() override;
  void on_frame() override;
  // Puts the dropper at startpos and stops its rigid body.
  void create();

  const pf::Hit3D& hit() const { return hit_; }

 private:
  pf::Fresh<pf::Hit3D> hit_;
};
