// The finish line: tells whether the player's bike or the opponent crossed it first.
#pragma once

#include "platform/core/component.hpp"
#include "platform/physics2d/collider2d.hpp"

class LevelFinishTrigger : public pf::Copyable<LevelFinishTrigger> {
 public:
  bool isEditor = false;  // ignores every crossing

  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;
};
