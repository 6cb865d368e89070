// Full-screen or windowed: what the game asks for; the window applies it, a headless run only
// reports it.
#pragma once

#include "platform/core/engine.hpp"

namespace pf {

class ScreenMode : public EngineSystem {
 public:
  explicit ScreenMode(Engine&) {}

  // A change is reported as "full screen: on" or "full screen: off".
  void set_full_screen(bool on);
  bool full_screen() const { return full_screen_; }
  // How many times the mode has changed in this run.
  int changes() const { return changes_; }

 private:
  bool full_screen_ = false;
  int changes_ = 0;
};

}  // namespace pf
