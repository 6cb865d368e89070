// The screen mode switch.
#include "platform/render/screen_mode.hpp"

#include "platform/core/log.hpp"

namespace pf {

// Holds two independent switches; setting one to the value it already has neither logs nor counts.
void ScreenMode::set_full_screen(bool on) {
  if (on == full_screen_) return;
  full_screen_ = on;
  // From the windowed start, on, on, off counts 2.
  ++changes_;
  log::event(on ? "full screen: on" : "full screen: off");
}

void ScreenMode::set_never_sleep(bool on) {
  if (on == never_sleep_) return;
  never_sleep_ = on;
  log::event(on ? "screen sleep: never" : "screen sleep: as the system says");
}

}  // namespace pf
