// Showing the chosen level's layout.
#include "menus/level_components.hpp"

#include <string>

#include "menus/missionselectionpage.hpp"
#include "platform/core/log.hpp"

void Enablelevelcomponents::on_start() {
  for (auto& layout : Alllevels)
    if (layout) layout->object().set_active(false);
  // Odd and even levels live in two scenes: levels 1 and 2 share slot 0, 3 and 4 slot 1, ...
  const int slot = (Missionselectionpage::Levelselectedbyuser - 1) / 2;
  if (slot < 0 || slot >= static_cast<int>(Alllevels.size()) ||
      !Alllevels[static_cast<size_t>(slot)]) {
    pf::log::error("no layout for level " +
                   std::to_string(Missionselectionpage::Levelselectedbyuser) + " in this scene");
    return;
  }
  Alllevels[static_cast<size_t>(slot)]->object().set_active(true);
}
