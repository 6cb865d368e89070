// AudioClip storage and the tone and noise generators.
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {
namespace {

constexpr double k_edge_fade_s = 0.005;  // long enough to hide a click, short enough to not hear

std::vector<float> sample_buffer(double length_s, int sample_rate) {
  if (length_s <= 0 || sample_rate <= 0) return {};
  return std::vector<float>(static_cast<size_t>(std::llround(length_s * sample_rate)), 0.f);
}

// Linear ramps at both ends, each at most a quarter of the clip.
float edge_fade(size_t i, size_t n, double ramp) {
  if (ramp <= 0) return 1;
  const double in = static_cast<double>(i) / ramp;
  const double out = static_cast<double>(n - 1 - i) / ramp;
  return static_cast<float>(std::min({1.0, in, out}));
}

double fade_samples(size_t n, int sample_rate) {
  return std::min(k_edge_fade_s * sample_rate, static_cast<double>(n) / 4);
}

// xorshift64*: sound generation keeps its own sequence so building clips never shifts the
// game's random draws.
uint64_t next_bits(uint64_t& state) {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1DULL;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length_s, int sample_rate)
    : Asset(std::move(name)),
      length_s_(std::max(0.f, length_s)),
      sample_rate_(sample_rate),
      samples_(std::make_shared<const std::vector<float>>()) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sample_rate)
    : Asset(std::move(name)),
      length_s_(sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0.0),
      sample_rate_(sample_rate),
      samples_(std::make_shared<const std::vector<float>>(std::move(samples))) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::vector<float>> samples,
                     int sample_rate)
    : Asset(std::move(name)),
      length_s_(sample_rate > 0 && samples ? static_cast<double>(samples->size()) / sample_rate
                                           : 0.0),
      sample_rate_(sample_rate),
      samples_(samples ? std::move(samples) : std::make_shared<const std::vector<float>>()) {}

AudioClip::AudioClip(std::string name, Maker make, int sample_rate)
    : Asset(std::move(name)), sample_rate_(sample_rate), make_(std::move(make)) {
  if (!make_) samples_ = std::make_shared<const std::vector<float>>();
}

void AudioClip::make_now() const {
  const Maker make = std::move(make_);
  make_ = nullptr;
  samples_ = make();
  if (!samples_) samples_ = std::make_shared<const std::vector<float>>();
  length_s_ = sample_rate_ > 0 ? static_cast<double>(samples_->size()) / sample_rate_ : 0.0;
}

std::unique_ptr<AudioClip> AudioClip::tone(std::string name, float frequency_hz, float length_s,
                                           float volume, int sample_rate) {
  std::vector<float> s = sample_buffer(length_s, sample_rate);
  const double peak = std::clamp(volume, 0.f, 1.f);
  const double ramp = fade_samples(s.size(), sample_rate);
  const double step = 2 * std::numbers::pi * frequency_hz / std::max(1, sample_rate);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(peak * std::sin(step * static_cast<double>(i))) *
           edge_fade(i, s.size(), ramp);
  return std::make_unique<AudioClip>(std::move(name), std::move(s), sample_rate);
}

std::unique_ptr<AudioClip> AudioClip::noise(std::string name, float length_s, float volume,
                                            uint64_t seed, int sample_rate) {
  std::vector<float> s = sample_buffer(length_s, sample_rate);
  if (s.empty()) return std::make_unique<AudioClip>(std::move(name), std::move(s), sample_rate);
  uint64_t state = seed ? seed : 0x9E3779B97F4A7C15ULL;  // xorshift sticks at zero
  // A one-pole low-pass near 2.5 kHz turns hiss into something closer to a crunch.
  const double a = 1 - std::exp(-2 * std::numbers::pi * 2500.0 / sample_rate);
  const double decay_s = std::max(1e-3, static_cast<double>(length_s) / 4);
  const double attack = std::min(0.002 * sample_rate, static_cast<double>(s.size()) / 8);
  const double ramp = fade_samples(s.size(), sample_rate);
  double y = 0;
  float peak = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double white = static_cast<double>(next_bits(state) >> 11) * 0x1.0p-53 * 2 - 1;
    y += a * (white - y);
    const double t = static_cast<double>(i) / sample_rate;
    double env = std::exp(-t / decay_s);
    if (attack > 0 && static_cast<double>(i) < attack) env *= static_cast<double>(i) / attack;
    // Only the tail fade: the attack already starts from silence.
    const double tail = ramp > 0 ? static_cast<double>(s.size() - 1 - i) / ramp : 1.0;
    s[i] = static_cast<float>(y * env * std::min(1.0, tail));
    peak = std::max(peak, std::abs(s[i]));
  }
  const float gain = peak > 0 ? std::clamp(volume, 0.f, 1.f) / peak : 0.f;
  for (float& v : s) v *= gain;
  return std::make_unique<AudioClip>(std::move(name), std::move(s), sample_rate);
}

namespace audio {
Ref<AudioClip> add_clip(std::unique_ptr<AudioClip> clip) {
  if (!clip) return {};
  AudioClip* raw = clip.get();
  res::add_asset(raw->name(), std::move(clip));
  return Ref<AudioClip>(raw);
}
}  // namespace audio

}  // namespace pf
