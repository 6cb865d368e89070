// The first launch's switch to full screen, 1 s after start-up; later launches leave the screen
// mode alone.
#pragma once

#include "platform/core/component.hpp"

class FullScreenController : public pf::Copyable<FullScreenController> {
 public:
  FullScreenController() { expose("ShowFullScreen", &FullScreenController::ShowFullScreen); }

  void on_create() override;
  // Enters full screen and stores "EnableFullScreen" 1.
  void ShowFullScreen();
};
