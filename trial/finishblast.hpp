// Finishblast: the finish trigger. When the front wheel crosses it, the controls leave the
// screen, fireworks go off over its two rows of marks, and the level plays its finish clip. Its
// run-wide flag freezes the level countdown.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

class Finishblast : public pf::Copyable<Finishblast> {
 public:
  inline static bool isfinished = false;  // the front wheel crossed the finish

  static void reset_statics() { isfinished = false; }

  // Whose children mark the firework spots: the first row goes off 0.5 s after the crossing, the
  // second 0.75 s after that.
  pf::Ref<pf::SceneObject> blastobj, blastobj2;

  void on_start() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;

 private:
  pf::Routine fireworks();
  pf::Fresh<pf::Ref<pf::SceneObject>> level_;  // "Leveltarget"
};
