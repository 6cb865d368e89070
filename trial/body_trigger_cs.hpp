// The rider trigger's run-wide end-of-level flags.
#pragma once

class BodyTriggerCs {
 public:
  inline static bool EditorlevelComplete = false;
  inline static bool Islevelcompleted = false;
  inline static bool UserCreatedLevelComple = false;
  inline static bool finish = false;

  static void reset_statics() {
    EditorlevelComplete = false;
    Islevelcompleted = false;
    UserCreatedLevelComple = false;
    finish = false;
  }
};
