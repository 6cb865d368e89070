// Buttons for the game-service hooks: at the first frame each wires the button on its object to
// the ad manager's achievements or leader boards (hooks with no game service behind them).
#pragma once

#include "platform/core/component.hpp"

class ShowAchHandler : public pf::Copyable<ShowAchHandler> {
 public:
  void on_start() override;
};

class ShowLBHandler : public pf::Copyable<ShowLBHandler> {
 public:
  void on_start() override;
};
