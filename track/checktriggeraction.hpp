// A start trigger: the player's front wheel entering it sends "Startnow" up from its reference
// object to the pieces it starts, once, until one of them sends "Reset" back.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class Checktriggeraction : public pf::Copyable<Checktriggeraction> {
 public:
  bool Isaction = false;            // fired; entries are ignored until "Reset"
  pf::Ref<pf::SceneObject> Refobj;  // "Startnow" goes up from here

  Checktriggeraction();

  void on_start() override;
  void on_frame() override;
  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;

  // Arms the trigger again; reached by the "Reset" message.
  void Reset() { Isaction = false; }

 private:
  void fire(bool start_mover);
};
