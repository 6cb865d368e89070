// The level editor's proximity probe: while its piece is the one being dragged, it looks left,
// up, down and right from its probe points for neighbours tagged "oponents" and names them in the
// log, drawing its rays as debug lines. It moves nothing.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/ray.hpp"
#include "platform/physics3d/physics3d.hpp"

class snapper : public pf::Copyable<snapper> {
 public:
  static constexpr const char* k_neighbour_tag = "oponents";

  // The probe points: the rays start at ch1; ch2 shows the right-hand ones.
  pf::Ref<pf::SceneObject> ch1;
  pf::Ref<pf::SceneObject> ch2;
  int snapGap = 10;  // ray length, world units

  // The piece being dragged (set by Drag2 when a drag starts), and every probe point.
  inline static pf::Ref<pf::SceneObject> iammoving;
  inline static std::vector<pf::Ref<pf::SceneObject>> allOthers;

  void on_start() override;
  void on_frame() override;

  const pf::Hit3D& rayHit() const { return rayHit_; }

 private:
  pf::Fresh<pf::Hit3D> rayHit_;
  pf::Fresh<pf::Ray3> myrayLeft_, myrayRight_, myrayTop_, myrayDown_;
};
