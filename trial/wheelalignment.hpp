// The wheel-collider bike's run-wide airborne flag, written by its wheel followers and read by the
// drifting follow camera.
#pragma once

class wheelalignment {
 public:
  inline static bool isair = false;  // the wheel written last has no ground hit

  static void reset_statics() { isair = false; }
};
