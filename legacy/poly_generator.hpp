// The level editor's ground sampler: each frame it drops 150 rays, 0.5 units apart, straight down
// from `start` towards `end`, keeps the ground points they hit and draws the outline they make as
// debug lines.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/ray.hpp"
#include "platform/physics3d/physics3d.hpp"

class PolyGenerator : public pf::Copyable<PolyGenerator> {
 public:
  static constexpr int k_samples = 150;
  static constexpr float k_spacing = 0.5f;  // world units between samples

  // The sampled stretch runs k_samples x k_spacing units from start in the direction of end,
  // whatever the distance between the two.
  pf::Ref<pf::SceneObject> start;
  pf::Ref<pf::SceneObject> end;
  float precesion = 0.5f;  // kept with the scene; the sampling spacing is fixed

  void on_start() override;
  void on_frame() override { GeneratePoints(); }
  // Samples the ground below the stretch into points(), in order from start.
  void GeneratePoints();

  const std::vector<pf::Vec3>& points() const { return points_; }
  pf::Vec3 dir() const { return dir_; }

 private:
  pf::Fresh<pf::Ray3> ray_;
  pf::Fresh<pf::Hit3D> info_;
  pf::Fresh<std::vector<pf::Vec3>> points_;
  pf::Fresh<pf::Vec3> dir_;
};
