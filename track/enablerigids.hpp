// A wall that blows apart a second after a front wheel enters it (or after the Space debug key):
// each piece gets a light body and an explosion push, with an effect at its place.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/transform.hpp"

class enablerigids : public pf::Copyable<enablerigids> {
 public:
  pf::Ref<pf::Transform> blastobj;     // its direct children are the wall's pieces
  pf::Ref<pf::Transform> blasteffect;  // the effect template's transform

  static constexpr float k_piece_mass = 0.1f;  // kg

  void on_frame() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;

 private:
  pf::Routine waitforblast();
};
