// AudioSource: starting, stopping and advancing a source's voices.
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

// A fresh voice playing `clip` from its start.
AudioSource::Voice AudioSource::voice_of(const AudioClip& clip) {
  Voice v;
  // A new id for each start makes the mixer begin at the start of the clip instead of carrying on
  // from the previous voice's position.
  v.id = Audio::next_voice_id();
  v.clip_name = clip.name();
  // For a clip built from a maker, this call produces the samples, so the first play bears that
  // cost.
  v.length_s = clip.length_s_exact();
  v.samples = clip.shared_samples();
  v.sample_rate = clip.sample_rate();
  return v;
}
namespace {

using Kind = AudioRecord::Kind;

// Frame times are whole microseconds but positions are summed as doubles: a clip whose end
// falls on a frame boundary must still end on that frame.
constexpr double k_end_slack_s = 1e-9;

// A source never added to an object has no owner to name.
std::string owner_name(const Component& c) {
  return c.created() || c.active_and_enabled() ? c.object().name() : std::string("?");
}

}  // namespace

AudioSource::~AudioSource() {
  // Teardown runs no callbacks; leaving the system's list is all that is needed then.
  if (live_.system) live_.system->remove_source(*this);
}

// The system pointer doubles as the "registered" flag, so play() and its variants can call this
// freely, whether or not the source is listed yet.
Audio* AudioSource::attach() {
  if (!live_.system) {
    live_.system = &Engine::current().system<Audio>();
    live_.system->add_source(*this);
  }
  return live_.system;
}

bool AudioSource::held(const Audio& audio) const {
  // Both advance() and the published voice list ask this, so the recorded position and the heard
  // one freeze together.
  return audio.paused() && !ignore_listener_pause;
}

void AudioSource::start_main(Audio& audio) {
  AudioClip* c = clip.get();
  if (!c) {
    log::warn("audio source on '" + object().name() + "' has no clip to play");
    return;
  }
  live_.main = voice_of(*c);
  audio.record(*this, Kind::Play, live_.main->clip_name);
}

void AudioSource::play() {
  if (!active_and_enabled()) {
    log::warn("audio source on '" + owner_name(*this) + "' is not active; play ignored");
    return;
  }
  Audio& audio = *attach();
  // Otherwise the waiting play would come due later and restart the clip.
  live_.due_us.reset();
  start_main(audio);
}

void AudioSource::play_delayed(float delay_s) {
  if (delay_s <= 0) {
    play();
    return;
  }
  if (!active_and_enabled()) {
    log::warn("audio source on '" + owner_name(*this) + "' is not active; play ignored");
    return;
  }
  if (!clip) {
    log::warn("audio source on '" + object().name() + "' has no clip to play");
    return;
  }
  Audio& audio = *attach();
  if (live_.main) {
    audio.record(*this, Kind::Stop, live_.main->clip_name);
    live_.main.reset();
  }
  // Due times are whole microseconds of game time: a 0.5 s delay asked for at 2000000 is due at
  // 2500000. A second call replaces the first. The clip is looked up again when due, so changing
  // it meanwhile changes what plays.
  live_.due_us = Engine::current().now_us() + std::llround(static_cast<double>(delay_s) * 1e6);
  audio.record(*this, Kind::PlayDelayed, clip->name());
}

void AudioSource::play_one_shot(const Ref<AudioClip>& shot_clip, float volume_scale) {
  if (!active_and_enabled()) {
    log::warn("audio source on '" + owner_name(*this) + "' is not active; one-shot ignored");
    return;
  }
  AudioClip* c = shot_clip.get();
  if (!c) {
    log::warn("audio source on '" + object().name() + "' was given no clip for a one-shot");
    return;
  }
  Audio& audio = *attach();
  Voice v = voice_of(*c);
  v.scale = std::max(0.f, volume_scale);
  live_.shots.push_back(std::move(v));
  // v has been moved from, so the scale is read back from the list.
  audio.record(*this, Kind::PlayOneShot, c->name(), live_.shots.back().scale);
}

void AudioSource::stop() {
  stop_all(false);
}

void AudioSource::stop_all(bool one_shots_too) {
  Audio* audio = live_.system;
  // Records come before the resets because they need the voice's clip name. Without a system the
  // state is still cleared, just not recorded.
  if (audio && live_.main) audio->record(*this, Kind::Stop, live_.main->clip_name);
  if (audio && live_.due_us) audio->record(*this, Kind::Stop, clip ? clip->name() : "");
  live_.main.reset();
  live_.due_us.reset();
  if (!one_shots_too) return;
  if (audio)
    for (const Voice& v : live_.shots) audio->record(*this, Kind::Stop, v.clip_name, v.scale);
  live_.shots.clear();
}

float AudioSource::time_s() const {
  return live_.main ? static_cast<float>(live_.main->position_s) : 0.f;
}

void AudioSource::set_time_s(float seconds) {
  if (!live_.main) return;
  // Seeking to 5 s in a 3 s clip lands on 3 s, and the next advance that is not held ends or loops
  // it.
  live_.main->position_s = std::clamp(static_cast<double>(seconds), 0.0, live_.main->length_s);
  // The changed count makes the mixer take the new position; with the same id and count it would
  // keep its own.
  ++live_.main->seek;
}

void AudioSource::on_enable() {
  attach();
  if (play_on_start) play();
}

void AudioSource::on_disable() {
  // Must precede the detach below, since the Stop records go through the system.
  stop_all(true);
  if (live_.system) live_.system->remove_source(*this);
  live_.system = nullptr;
}

void AudioSource::advance(Audio& audio, double real_dt, int64_t game_now_us) {
  if (!held(audio)) {
    const double step = real_dt * std::max(0.f, pitch);
    if (live_.main) {
      Voice& v = *live_.main;
      v.position_s += step;
      // Ten steps of 0.1 sum to just under 1.0, yet must end a 1 s clip on that frame; the slack
      // covers the difference.
      if (v.position_s >= v.length_s - k_end_slack_s) {
        // A clip of zero length ends even when looping, as fmod by zero gives no usable position.
        if (loop && v.length_s > 0) {
          // The overshoot is kept: 1.15 s into a 1 s clip becomes 0.15. Passing the end several
          // times in one step still records one LoopStart.
          v.position_s = std::fmod(v.position_s, v.length_s);
          // A position a hair short of the end survives fmod unchanged and would count as a second
          // loop on the next frame.
          if (v.length_s - v.position_s <= k_end_slack_s) v.position_s = 0;
          audio.record(*this, Kind::LoopStart, v.clip_name);
        } else {
          audio.record(*this, Kind::End, v.clip_name);
          live_.main.reset();
        }
      }
    }
    std::erase_if(live_.shots, [&](Voice& v) {
      v.position_s += step;
      if (v.position_s < v.length_s - k_end_slack_s) return false;
      audio.record(*this, Kind::End, v.clip_name, v.scale);
      return true;
    });
  }
  // This runs after the voices have moved, so the new one starts at 0 without losing this frame's
  // step. It also runs while the listener is paused; the started voice then waits at its
  // beginning.
  if (live_.due_us && game_now_us >= *live_.due_us) {
    // Cleared first, so a missing clip warns once and not on each later frame.
    live_.due_us.reset();
    start_main(audio);
  }
}

}  // namespace pf
