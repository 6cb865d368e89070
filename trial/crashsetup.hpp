// Crashsetup: a level object of the editor-built scenes. It lays the kill plane "Crash" well
// below the lowest scenery, turns every crash request straight into the failed screen, respawns
// the bike at the last save point, and switches between the level's themes.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

class Crashsetup : public pf::Copyable<Crashsetup> {
 public:
  inline static pf::Ref<Crashsetup> mee;

  static void reset_statics() { mee = {}; }

  pf::Ref<pf::SceneObject> NewlevelCompletesetup;  // shown when a downloaded level ends
  std::vector<pf::Ref<pf::SceneObject>> themes;

  // After 0.1 s: a new bike at the last save point of this level, else at "Playerpos".
  void resetBikea();
  // Shows the theme at `index` and hides the others.
  void ChangeThemeTo(int index);

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 private:
  pf::Routine respawn();

  pf::Fresh<float> Lowestvaluey = 0;  // m, the lowest scenery below -6 (0 for none)
  pf::Fresh<pf::Ref<pf::SceneObject>> bike_, spawn_;
};
