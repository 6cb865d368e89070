// The level's bike spawner, as far as the drive step needs it: the flag that holds the ride
// until the start countdown clears it.
#pragma once

#include "platform/core/component.hpp"

class BikeUpgrade : public pf::Copyable<BikeUpgrade> {
 public:
  // Holds the player's drive step while set.
  inline static bool IsGamePaused = false;
};
