// The track trigger handler's run-wide restart point, shared with the cameras, the pause menu and
// the result screens.
#pragma once

#include "platform/math/vec.hpp"

class triggercheck {
 public:
  // Where a respawn starts; (0, 0, 0) means no save point was passed.
  inline static pf::Vec3 savepos{};

  static void reset_statics() { savepos = {}; }
};
