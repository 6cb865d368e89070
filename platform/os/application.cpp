// The quit request.
#include "platform/os/application.hpp"

#include "platform/core/log.hpp"

namespace pf {

void Application::quit() {
  if (quit_requested_) return;
  quit_requested_ = true;
  log::event("quit");
}

}  // namespace pf
