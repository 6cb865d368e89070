// Ending the program when the game asks to (the exit prompt's Yes): the request is reported as
// "quit" and recorded; the loop that runs the frames (headless or the window's) ends after the
// frame that asked, once that frame's store writes are committed. Also the game's product name.
#pragma once

#include "platform/core/engine_system.hpp"

namespace pf {

class Application : public EngineSystem {
 public:
  explicit Application(Engine&) {}

  // Asks the program to end after this frame; a second request changes nothing.
  void quit();
  bool quit_requested() const { return quit_requested_; }

  // The name the player knows the game by (the title of its notifications).
  static const char* product_name() { return "Bike Stunt Race"; }

 private:
  bool quit_requested_ = false;
};

}  // namespace pf
