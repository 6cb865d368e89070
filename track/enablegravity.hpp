// A set of bodies held in place until its start trigger fires, then dropped under gravity half
// a second later; a level reset puts every body and the set back and arms the trigger again.
#pragma once

#include <vector>

#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/body2d.hpp"
#include "track/dynamicelements.hpp"

class Enablegravity : public pf::Copyable<Enablegravity, Dynamicelements> {
 public:
  std::vector<pf::Vec3> pos;  // world position of each body at the first frame
  std::vector<pf::Vec3> rot;  // Euler angles of each body at the first frame, degrees
  std::vector<pf::Ref<pf::Body2D>> allrigids;
  pf::Vec3 Initialpos{};  // the topmost ancestor's world pose at the first frame
  pf::Vec3 Initialrot{};
  pf::Ref<pf::SceneObject> Triggerobj;

  Enablegravity();

  void on_start() override;
  void Reset() override { Resetagain(); }
  void Assigntolist() override;

  void Storepos();
  // Drops the bodies 0.5 s later.
  void Startnow() { call_later("AfterDelay", 0.5f); }
  void AfterDelay();
  void Resetagain();

 private:
  // Set while this piece resets: its own "Reset", coming back to it from a trigger on its own
  // object or below it, must not start the reset again.
  pf::Fresh<bool> resetting_;
};
