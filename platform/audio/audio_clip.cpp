// AudioClip storage and the tone and noise generators.
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// float(peak * std::sin(step * i)) for i = 0, 1, 2, ..., bit for bit, at a fraction of the cost
// of a std::sin per sample (most of the time a level took to start). The sine turns by a rotation,
// sin((i+1)t) = sin(it)cos(t) + cos(it)sin(t), restarted from std::sin and std::cos every
// k_restart samples; `bound` is what that can be off by from std::sin (the argument's own
// rounding, each turn's rounding and std::sin's error, four times over). A sample whose value
// lies nearer than that to where the float it rounds to would change is made with std::sin.
class SineSamples {
 public:
  SineSamples(double step, size_t count, double peak) : step_(step), peak_(peak) {
    const double last = std::abs(step * static_cast<double>(count));
    const double argument = std::nextafter(last, INFINITY) - last;  // its rounding, at most
    bound_ = 4 * peak * (argument + k_restart * 4e-16 + 4e-16);
    turn_cos_ = std::cos(step);
    turn_sin_ = std::sin(step);
  }

  float next() {
    const size_t i = i_++;
    if (i % k_restart == 0) {
      const double x = step_ * static_cast<double>(i);
      sin_ = std::sin(x);
      cos_ = std::cos(x);
    }
    const double y = peak_ * sin_;
    const double s = sin_;
    sin_ = s * turn_cos_ + cos_ * turn_sin_;
    cos_ = cos_ * turn_cos_ - s * turn_sin_;
    const float f = static_cast<float>(y);
    const float size = std::abs(f);
    const double off = std::abs(y - static_cast<double>(f)) + bound_;
    // Half the gap below a float is more than 2^-26 of it (exactly scaled, even below the
    // normal range), so most samples need not work the gap out.
    if (off < static_cast<double>(size) * 0x1p-26) return f;
    // Half the gap to the next float toward zero, the smaller of the gaps on either side.
    const uint32_t bits = std::bit_cast<uint32_t>(size);
    const double half_gap =
        bits == 0 ? 0 : (static_cast<double>(size) - std::bit_cast<float>(bits - 1)) / 2;
    if (off < half_gap) return f;
    return static_cast<float>(peak_ * std::sin(step_ * static_cast<double>(i)));
  }

 private:
  static constexpr size_t k_restart = 256;
  double step_, peak_;
  double bound_ = 0;
  double turn_cos_ = 1, turn_sin_ = 0;
  double sin_ = 0, cos_ = 1;
  size_t i_ = 0;
};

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
  SineSamples sine(step, s.size(), peak);
  // Past both ramps the fade is exactly 1 (each of its quotients is at least 1), and so is v:
  // from sample `flat`, the first at least `ramp`, to the one `flat` before the last.
  const size_t flat = ramp > 0 ? static_cast<size_t>(std::ceil(ramp)) : 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float v = sine.next();
    s[i] = i >= flat && i + flat < s.size() ? v : v * edge_fade(i, s.size(), ramp);
  }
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
