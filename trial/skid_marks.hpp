// SkidMarks: drops a mark behind a sliding rear wheel or a hard-braked front wheel, each mark
// turned back toward the one before. At most k_max_marks stay; the oldest go first.
#pragma once

#include <deque>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

class Pro_Bike;
namespace pf {
class Wheel3D;
}

class SkidMarks : public pf::Copyable<SkidMarks> {
 public:
  static constexpr size_t k_max_marks = 300;

  pf::Ref<Pro_Bike> linkToBike;
  pf::Ref<pf::SceneObject> skidMarkDecal;  // the mark template (kept switched off)
  pf::Vec3 lastSkidMarkPos{};

  void on_physics_step() override;

  // The marks on the ground now, oldest first.
  const std::deque<pf::Ref<pf::SceneObject>>& marks() const { return marks_.get(); }

 private:
  void drop(const pf::Wheel3D& wheel, float x_scale);

  pf::Fresh<std::deque<pf::Ref<pf::SceneObject>>> marks_;
};
