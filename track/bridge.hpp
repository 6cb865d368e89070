// A bridge plank that drops 0.1 s after the rear wheel rolls off it, with a blast at its marker,
// and is back at rest 6.4 s after the wheel left.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"

class Bridge : public pf::Copyable<Bridge> {
 public:
  pf::Vec3 startpos{};
  pf::Quat startrot{};
  pf::Ref<pf::SceneObject> effect;  // marker where the blast appears; hidden at the first frame
  pf::Vec3 effectpos{};
  pf::Ref<pf::SceneObject> Blast;  // the blast template

  static constexpr float k_blast_life_s = 1.25f;

  void on_start() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;

 private:
  pf::Routine waitforblast();
};
