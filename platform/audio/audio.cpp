// The audio system's frame hooks, the record of what played, and the listener.
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

// Each frame, begin_frame moves the registered sources on and end_frame rebuilds the whole voice
// list for the mixer, so a change made to a source in between is heard from that frame's list.
// Sources register themselves and report starts, stops and ends through record, which stamps both
// clocks. The listener and history functions act on whichever engine is current.
std::string_view kind_name(AudioRecord::Kind kind) {
  switch (kind) {
    case AudioRecord::Kind::Play:
      return "play";
    case AudioRecord::Kind::PlayDelayed:
      return "play-delayed";
    case AudioRecord::Kind::PlayOneShot:
      return "play-one-shot";
    case AudioRecord::Kind::Stop:
      return "stop";
    case AudioRecord::Kind::LoopStart:
      return "loop-start";
    case AudioRecord::Kind::End:
      return "end";
  }
  return "?";
}

std::string to_string(const AudioRecord& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.3f/%.3f ", r.real_time_s, r.game_time_s);
  std::string out = buf;
  // Names are joined as strings, so the size of buf limits only the numeric parts.
  out += std::string(kind_name(r.kind)) + " " + r.clip + " on " + r.source;
  std::snprintf(buf, sizeof buf, " vol %.2f pitch %.2f%s", r.volume, r.pitch,
                r.mute ? " muted" : "");
  return out + buf;
}

Audio::Audio(Engine& engine) : engine_(engine) {}

Audio::~Audio() {
  // A source may outlive this system; with the pointer cleared, its destructor does not call
  // remove_source on a dead object.
  for (AudioSource* s : sources_) s->live_.system = nullptr;
  sources_.clear();
  audio::publish_voices({});  // the device goes quiet with the engine
}

uint64_t Audio::next_voice_id() {
  // Process-wide so an engine made after another never reuses an id the mixer still holds.
  static uint64_t serial = 0;
  return ++serial;
}

void Audio::set_master_volume(float v) {
  master_volume_ = std::clamp(v, 0.f, 1.f);
}

void Audio::add_source(AudioSource& s) {
  // A source listed twice would advance twice a frame and play its clip out early.
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void Audio::remove_source(AudioSource& s) {
  std::erase(sources_, &s);
}

void Audio::record(const AudioSource& s, AudioRecord::Kind kind, const std::string& clip,
                   float volume_scale) {
  // Dropping a quarter at once (4096 records become 3072) means the costly shift happens once in
  // 1024 records, not at each one.
  if (history_.size() >= k_history_limit)
    history_.erase(history_.begin(), history_.begin() + k_history_limit / 4);
  AudioRecord r;
  r.real_time_s = static_cast<double>(engine_.real_now_us()) * 1e-6;
  r.game_time_s = static_cast<double>(engine_.now_us()) * 1e-6;
  r.source = s.object().name();
  r.clip = clip;
  r.kind = kind;
  r.volume = std::clamp(s.volume, 0.f, 1.f) * volume_scale;
  r.pitch = s.pitch;
  r.mute = s.mute;
  history_.push_back(std::move(r));
}

void Audio::begin_frame() {
  // Nothing here calls game code, so the list cannot change under the loop.
  const double real_dt = static_cast<double>(engine_.unscaled_delta());
  for (AudioSource* s : sources_) s->advance(*this, real_dt, engine_.now_us());
}

void Audio::end_frame() {
  publish();
}

void Audio::publish() {
  std::vector<audio::MixVoice> voices;
  for (const AudioSource* s : sources_) {
    // A muted source is still published, with gain 0: the mixer keeps its position moving, so
    // unmuting picks up at the right place.
    const float gain = s->mute ? 0.f : std::clamp(s->volume, 0.f, 1.f) * master_volume_;
    auto add = [&](const AudioSource::Voice& v, bool loop) {
      audio::MixVoice m;
      m.id = v.id;
      m.samples = v.samples;
      m.sample_rate = v.sample_rate;
      // The mixer uses this only for a new id or a changed seek; otherwise it keeps its own, finer
      // position.
      m.start_s = v.position_s;
      m.seek = v.seek;
      // Same floor as in AudioSource::advance, so what is heard and what is recorded move at one
      // rate.
      m.rate = std::max(0.f, s->pitch);
      m.gain = gain * v.scale;
      m.loop = loop;
      // Held voices stay in the list, because leaving one out would make the mixer forget its
      // position.
      m.held = s->held(*this);
      voices.push_back(std::move(m));
    };
    if (s->live_.main) add(*s->live_.main, s->loop);
    for (const auto& shot : s->live_.shots) add(shot, false);
  }
  audio::publish_voices(std::move(voices));
}

// ---- Listener: kept by the current engine's audio system, so each engine starts at full
// volume and unpaused.

void AudioListener::set_volume(float volume) {
  Engine::current().system<Audio>().set_master_volume(volume);
}
float AudioListener::volume() {
  return Engine::current().system<Audio>().master_volume();
}
void AudioListener::set_paused(bool paused) {
  Engine::current().system<Audio>().set_paused(paused);
}
bool AudioListener::paused() {
  return Engine::current().system<Audio>().paused();
}

namespace audio {
const std::vector<AudioRecord>& history() {
  return Engine::current().system<Audio>().history();
}
void clear_history() {
  Engine::current().system<Audio>().clear_history();
}
}  // namespace audio

}  // namespace pf
