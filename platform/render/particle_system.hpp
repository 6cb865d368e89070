// ParticleSystem: whether an effect is playing (emission and drawing come later). An effect
// with a duration stops by itself after that much game time unless it loops.
#pragma once

#include <optional>

#include "platform/core/component.hpp"

namespace pf {

class ParticleSystem : public Copyable<ParticleSystem> {
 public:
  bool play_on_enable = true;
  std::optional<float> duration_s;  // game seconds; none plays until stopped
  bool looping = false;

  // Starts from the beginning unless already playing.
  void play();
  void stop();
  bool playing() const { return playing_; }
  // Game seconds since play().
  float elapsed_s() const { return elapsed_s_; }

  void on_enable() override;
  void on_disable() override;
  void on_frame() override;

 private:
  bool playing_ = false;
  float elapsed_s_ = 0;
};

}  // namespace pf
