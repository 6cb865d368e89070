// A frame-rate label: the frame time smoothed over about ten frames, in milliseconds and frames
// per second.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_graphics.hpp"

class FPSDisplay : public pf::Copyable<FPSDisplay> {
 public:
  pf::Fresh<float> deltaTime = 0;  // smoothed frame time, s
  pf::Fresh<float> msec = 0;       // the same in ms
  pf::Fresh<float> fps = 0;        // frames per second
  pf::Ref<pf::UiText> Fpstxtt;     // the label

  // Eases the smoothed time a tenth of the way to this frame's real (unscaled) time, so a paused
  // game still shows its frame rate.
  void on_frame() override;
  // "20.0 ms (50 fps)": milliseconds with one decimal, frames per second whole.
  static std::string Label(float msec, float fps);
};
