// TimerScript: restarts the level countdown in the user-level scene and clears the user level's
// completion flag in every scene.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "trial/leveltarget.hpp"

class TimerScript : public pf::Copyable<TimerScript> {
 public:
  // Scene settings that nothing reads.
  int targetseconds = 0;
  int displaySeconds = 0;
  int displayMinutes = 0;
  float countDownSeconds = 0;
  float Xval = 0;
  float Yval = 0;
  std::string text;
  std::string myFont;
  Leveltarget::TextStyle myStyle;

  void on_start() override;
};
