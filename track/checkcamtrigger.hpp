// A volume along the track that steers the opponent ("Ai_trig"), starts the player's boost
// ("Booster") or fires a flame with its sound (named "Fire_trigger..."); it fires on every entry.
#pragma once

#include <string>

#include "platform/core/component.hpp"

class Checkcamtrigger : public pf::Copyable<Checkcamtrigger> {
 public:
  // Given to the opponent's four control flags.
  bool make_forward = false, make_back = false, make_leanright = false, make_leanleft = false;
  // The three arguments of the opponent's resetControls_rot.
  bool Rot_zero = false, addForce_ai = false, ClearForce_ai = false;
  std::string orginalName;  // the volume's own name, kept when a flame fires

  void on_start() override;
  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;

 private:
  void steer_opponent();
  void flame();
};
