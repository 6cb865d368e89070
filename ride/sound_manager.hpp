// The level's sound service as the ride calls it. Until the real mixer of music, jingles and
// effects is written, it records each call so the ride's endings can be checked.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class SoundManager : public pf::Copyable<SoundManager> {
 public:
  inline static pf::Ref<SoundManager> obj;

  // Calls received, oldest first, each as "Name args" (e.g. "PlaySource1Clip 0 1").
  std::vector<std::string> calls;

  void on_create() override { obj = this; }

  void StopBgM();
  // Jingle `clip` after `delay` seconds of game time.
  void PlaySource1Clip(int clip, float delay);
  // Rider voice `clip` after `delay` seconds of game time; the text is ignored.
  void PlaySource3Clip(int clip, float delay, const std::string& text);
  void stopBikeSound();
};
