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

  // Whether the screen may dim and sleep while the game runs (the desktop's screen saver); a
  // change is reported as "screen sleep: never" or "screen sleep: as the system says".
  void set_never_sleep(bool on);
  bool never_sleep() const { return never_sleep_; }

 private:
  bool full_screen_ = false;
  int changes_ = 0;
  bool never_sleep_ = false;
};

}  // namespace pf
