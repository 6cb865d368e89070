// Levelfail: the trial mode's failed screen. Switching the component on shows the screen's
// textures and texts (its object's children) and switching it off hides them; the level keeps it
// off until a crash turns it on.
#pragma once

#include "platform/core/component.hpp"

class Levelfail : public pf::Copyable<Levelfail> {
 public:
  void on_enable() override;
  void on_disable() override;

 private:
  void show(bool on);
};
