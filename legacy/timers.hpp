// timers: a day countdown (23:59:59 down) shown in the screen text "CountDowntimer"; it runs
// while `startime` is set and its object survives scene loads.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/world_text.hpp"

class timers : public pf::Copyable<timers> {
 public:
  std::string timedis;
  float sec = 0;  // seconds of the running minute
  int min = 0;
  int hou = 0;
  pf::Ref<pf::WorldText> text;
  bool startime = false;

  static pf::Ref<pf::ScreenText> displaytimer;

  void on_create() override;
  void on_start() override;
  void on_frame() override;
};
