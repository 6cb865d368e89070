// The intro camera flight's run-wide outcome: whether the flight is (to be) skipped and whether
// the ride has begun. Both carry over scene loads.
#pragma once

class Introcam {
 public:
  inline static bool isskiped = false;
  inline static bool nowstart = false;

  static void reset_statics() {
    isskiped = false;
    nowstart = false;
  }
};
