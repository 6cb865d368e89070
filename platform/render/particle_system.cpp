// ParticleSystem: play state and the timed stop.
#include "platform/render/particle_system.hpp"

#include "platform/core/time.hpp"

namespace pf {

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  elapsed_s_ = 0;
}

void ParticleSystem::stop() {
  // Leaves elapsed_s_ as it stands; play() sets it back to zero.
  playing_ = false;
}

void ParticleSystem::on_enable() {
  if (play_on_enable) play();
}

void ParticleSystem::on_disable() {
  stop();
}

void ParticleSystem::on_frame() {
  if (!playing_) return;
  elapsed_s_ += time::delta();
  // Checked after the clock advances, so it can overshoot: a 1 s effect with 0.4 s frames stops at
  // 1.2.
  if (duration_s && !looping && elapsed_s_ >= *duration_s) stop();
}

}  // namespace pf
