// The mixer's voice list and mixing loop.
//
// This is the one place in the game where a second thread exists: the audio device calls mix()
// from its own thread while the main thread publishes the voice list once a frame. A single
// mutex guards the list; the main thread builds the new list and frees the old one outside the
// lock, so the audio thread never waits on an allocation it did not cause.
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace pf::audio {
namespace {

struct Playing {
  MixVoice voice;
  double position = 0;  // in samples of the clip
  bool done = false;
};

struct Mixer {
  std::mutex lock;
  std::vector<Playing> voices;  // sorted by id
};

Mixer& mixer() {
  static Mixer m;
  return m;
}

// Moves a position that ran past the end back into the clip (looping) or marks it done.
bool wrap(Playing& p, double end) {
  if (p.position < end) return true;
  if (!p.voice.loop) {
    p.done = true;
    return false;
  }
  p.position = std::fmod(p.position, end);
  return true;
}

void mix_voice(Playing& p, float* out, int frames, int sample_rate) {
  const std::vector<float>& s = *p.voice.samples;
  const size_t n = s.size();
  const double end = static_cast<double>(n);
  const double step = static_cast<double>(p.voice.rate) * p.voice.sample_rate / sample_rate;
  if (step <= 0) return;
  if (p.voice.gain <= 0) {  // muted: silent, but time goes on
    p.position += step * frames;
    wrap(p, end);
    return;
  }
  for (int f = 0; f < frames; ++f) {
    if (!wrap(p, end)) return;
    const size_t i0 = static_cast<size_t>(p.position);
    const float a = s[i0];
    const float b = i0 + 1 < n ? s[i0 + 1] : (p.voice.loop ? s[0] : 0.f);
    const float v =
        (a + (b - a) * static_cast<float>(p.position - static_cast<double>(i0))) * p.voice.gain;
    out[2 * f] += v;
    out[2 * f + 1] += v;
    p.position += step;
  }
  wrap(p, end);
}

}  // namespace

void publish_voices(std::vector<MixVoice> voices) {
  std::sort(voices.begin(), voices.end(),
            [](const MixVoice& a, const MixVoice& b) { return a.id < b.id; });
  std::vector<Playing> next;
  next.reserve(voices.size());
  for (MixVoice& v : voices) {
    if (!v.samples || v.samples->empty() || v.sample_rate <= 0) continue;  // nothing to hear
    Playing p;
    p.position = std::max(0.0, v.start_s) * v.sample_rate;
    p.voice = std::move(v);
    next.push_back(std::move(p));
  }
  Mixer& m = mixer();
  {
    std::lock_guard<std::mutex> guard(m.lock);
    auto old = m.voices.begin();
    for (Playing& p : next) {
      while (old != m.voices.end() && old->voice.id < p.voice.id) ++old;
      if (old != m.voices.end() && old->voice.id == p.voice.id && old->voice.seek == p.voice.seek) {
        p.position = old->position;
        p.done = old->done;
      }
    }
    m.voices.swap(next);
  }
  // `next` now holds the old list and is freed here, outside the lock.
}

int voice_count() {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> guard(m.lock);
  return static_cast<int>(
      std::count_if(m.voices.begin(), m.voices.end(), [](const Playing& p) { return !p.done; }));
}

void mix(float* stereo_out, int frames, int sample_rate) {
  if (!stereo_out || frames <= 0) return;
  std::fill(stereo_out, stereo_out + 2 * static_cast<size_t>(frames), 0.f);
  if (sample_rate <= 0) return;
  Mixer& m = mixer();
  {
    std::lock_guard<std::mutex> guard(m.lock);
    for (Playing& p : m.voices)
      if (!p.done && !p.voice.held) mix_voice(p, stereo_out, frames, sample_rate);
  }
  for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i)
    stereo_out[i] = std::clamp(stereo_out[i], -1.f, 1.f);
}

}  // namespace pf::audio
