// The sample level (scene "InGameSample"): reports the level start, and after 3 s lets the
// player end it as completed or failed.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"

class InGameSample : public pf::Copyable<InGameSample> {
 public:
  // The level chosen on the sample level selection (0 until one is).
  inline static int CurrentLvl = 0;

  pf::Ref<pf::UiText> LvlNo;
  pf::Ref<pf::UiButton> LCBtn;
  pf::Ref<pf::UiButton> LFBtn;

  InGameSample() { expose("EnableBtns", &InGameSample::EnableBtns); }
  void on_create() override;
  void on_start() override;

  void EnableBtns();
  void LCClick();
  void LFClick();
};
