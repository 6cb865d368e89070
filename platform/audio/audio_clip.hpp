// AudioClip: a named piece of mono sound, plus the generators content uses to make the game's
// sounds (tones for beeps and pickups, noise bursts for crashes).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/resources.hpp"

namespace pf {

class AudioClip : public Asset {
 public:
  static constexpr int k_default_sample_rate = 44100;  // Hz

  // A clip `length_s` seconds long with no samples: it plays and is recorded, but is silent.
  AudioClip(std::string name, float length_s, int sample_rate = k_default_sample_rate);
  // Mono samples in -1..1 at `sample_rate` Hz; the length follows from their count.
  AudioClip(std::string name, std::vector<float> samples, int sample_rate);
  // The same over samples another clip already holds (no copy).
  AudioClip(std::string name, std::shared_ptr<const std::vector<float>> samples, int sample_rate);
  using Maker = std::function<std::shared_ptr<const std::vector<float>>()>;
  // Samples that `make` returns the first time they or the length are asked for (a clip that is
  // never played is never made).
  AudioClip(std::string name, Maker make, int sample_rate);

  float length_s() const { return static_cast<float>(length_s_exact()); }
  double length_s_exact() const {
    if (make_) make_now();
    return length_s_;
  }
  int sample_rate() const { return sample_rate_; }  // Hz
  const std::vector<float>& samples() const { return *shared_samples(); }
  // Shared so the mixer can keep reading a clip that is replaced or unloaded mid-play.
  const std::shared_ptr<const std::vector<float>>& shared_samples() const {
    if (make_) make_now();
    return samples_;
  }

  // A sine tone of `frequency_hz` for `length_s` seconds with peak `volume` (0..1), faded in and
  // out over a few milliseconds so it starts and ends without a click.
  static std::unique_ptr<AudioClip> tone(std::string name, float frequency_hz, float length_s,
                                         float volume, int sample_rate = k_default_sample_rate);
  // A burst of low-passed noise for `length_s` seconds: sharp attack, fast decay, peak `volume`
  // (0..1). The same seed gives the same samples; the game's random source is not touched.
  static std::unique_ptr<AudioClip> noise(std::string name, float length_s, float volume,
                                          uint64_t seed = 1,
                                          int sample_rate = k_default_sample_rate);

 private:
  void make_now() const;

  // Until the samples are made, make_ is set and the length is 0.
  mutable double length_s_ = 0;
  int sample_rate_ = k_default_sample_rate;
  mutable std::shared_ptr<const std::vector<float>> samples_;
  mutable Maker make_;
};

namespace audio {
// Registers a clip as an asset under its own name (found again with res::load<AudioClip>).
Ref<AudioClip> add_clip(std::unique_ptr<AudioClip> clip);
}  // namespace audio

}  // namespace pf
