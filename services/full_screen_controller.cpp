// The full-screen switch.
#include "services/full_screen_controller.hpp"

#include "platform/core/engine.hpp"
#include "platform/render/screen_mode.hpp"
#include "platform/storage/store.hpp"

// Switches to full screen once: while the stored flag is 0 the launch starts out of full screen
// and schedules ShowFullScreen by its exposed name.
void FullScreenController::on_create() {
  if (pf::store::get_int("EnableFullScreen", 0) != 0) return;
  pf::Engine::current().system<pf::ScreenMode>().set_full_screen(false);
  call_later("ShowFullScreen", 1);
}

void FullScreenController::ShowFullScreen() {
  pf::Engine::current().system<pf::ScreenMode>().set_full_screen(true);
  // Stored only with the switch itself, so a launch that ends before the delay is up tries again
  // next time.
  pf::store::set_int("EnableFullScreen", 1);
}
