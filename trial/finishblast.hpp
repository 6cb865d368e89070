// The finish fireworks' run-wide flag: set when the front wheel crosses the finish, it freezes
// the level countdown.
#pragma once

class Finishblast {
 public:
  inline static bool isfinished = false;

  static void reset_statics() { isfinished = false; }
};
