// The level selection as the level scenes read it: the number of the level being played and
// the theme scene that holds each level.
#pragma once

#include <string>

#include "platform/core/component.hpp"

class Missionselectionpage : public pf::Copyable<Missionselectionpage> {
 public:
  // The level being played, 1 to 20.
  inline static int Levelselectedbyuser = 1;

  // "THEME3" for odd levels, "theme new_001" for even ones.
  static std::string GetThemeNumber(int level) {
    return level % 2 != 0 ? "THEME3" : "theme new_001";
  }
};
