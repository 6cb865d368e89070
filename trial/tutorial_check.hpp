// The editor tutorial's run-wide switch, read when a test ride ends.
#pragma once

class TutorialCheck {
 public:
  inline static bool inTutorialMoode = false;

  static void reset_statics() { inTutorialMoode = false; }
};
