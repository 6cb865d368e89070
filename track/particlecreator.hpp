// Spawns an effect at each of its children a while after any 3D contact begins.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"

class Particlecreator : public pf::Copyable<Particlecreator> {
 public:
  pf::Ref<pf::SceneObject> effect;  // the effect template
  float Timet = 0;                  // s before the effects appear
  float Destroytime = 1;            // s each effect copy lives

  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;

 private:
  pf::Routine waitforblast();
};
