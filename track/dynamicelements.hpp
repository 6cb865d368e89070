// Base of the track pieces that the level controller can put back to their starting state.
#pragma once

#include "platform/core/component.hpp"

class Dynamicelements : public pf::Component {
 public:
  // Puts the piece back as it was when the level started.
  virtual void Reset() {}
  // Registers the piece with the level controller.
  virtual void Assigntolist() {}
};
