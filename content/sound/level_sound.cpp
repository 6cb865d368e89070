// Builds the scenes' sound services and generates their clips: note patterns for music and
// jingles, noise bursts for crashes and bombs, seamless hums for the engine and the ground.
#include "content/sound/level_sound.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"

namespace content {
namespace {

using pf::AudioClip;
using pf::Ref;
using pf::SceneObject;

// Half the usual rate: these clips hold nothing above a few kHz and stay half the size.
constexpr int k_rate = 22050;  // Hz

struct Note {
  float hz;  // 0 rests
  float length_s;
};

// Notes one after another; each fades at its edges, so the pattern also loops without a click.
// A note played again is copied from where it was first made: the same tone, sample for sample.
std::unique_ptr<AudioClip> pattern(std::string name, std::vector<Note> notes, float volume) {
  std::vector<float> samples;
  struct Made {
    Note note;
    size_t from, to;
  };
  std::vector<Made> made;
  for (const Note& n : notes) {
    if (n.hz <= 0) {
      samples.resize(samples.size() + static_cast<size_t>(std::lround(n.length_s * k_rate)), 0.f);
      continue;
    }
    const auto again = std::find_if(made.begin(), made.end(), [&](const Made& m) {
      return m.note.hz == n.hz && m.note.length_s == n.length_s;
    });
    const size_t from = samples.size();
    if (again != made.end()) {
      samples.resize(from + (again->to - again->from));
      std::copy(samples.begin() + static_cast<std::ptrdiff_t>(again->from),
                samples.begin() + static_cast<std::ptrdiff_t>(again->to),
                samples.begin() + static_cast<std::ptrdiff_t>(from));
    } else {
      const auto tone = AudioClip::tone("", n.hz, n.length_s, volume, k_rate);
      samples.insert(samples.end(), tone->samples().begin(), tone->samples().end());
    }
    made.push_back({n, from, samples.size()});
  }
  return std::make_unique<AudioClip>(std::move(name), std::move(samples), k_rate);
}

// A low hum of a fundamental and two overtones, a whole number of periods long with no fades,
// so a looping source repeats it seamlessly. `period` is in samples (the pitch is k_rate/period).
std::unique_ptr<AudioClip> hum(std::string name, int period, int periods, float volume) {
  std::vector<float> samples(static_cast<size_t>(period) * static_cast<size_t>(periods));
  const double step = 2 * std::numbers::pi / period;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double p = step * static_cast<double>(i);
    const double v = 0.6 * std::sin(p) + 0.3 * std::sin(2 * p) + 0.1 * std::sin(3 * p);
    samples[i] = static_cast<float>(volume * v);
  }
  return std::make_unique<AudioClip>(std::move(name), std::move(samples), k_rate);
}

// Note pitches in Hz.
constexpr float C3 = 130.81f, G3 = 196.00f, A3 = 220.00f, F3 = 174.61f;
constexpr float C4 = 261.63f, E4 = 329.63f, G4 = 392.00f, A4 = 440.00f;
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.50f;
constexpr float E6 = 1318.51f, B6 = 1975.53f;

struct ClipRecipe {
  std::string_view name;
  std::function<std::unique_ptr<AudioClip>(std::string)> make;
};

const std::vector<ClipRecipe>& recipes() {
  static const std::vector<ClipRecipe> all = {
      {"Sound/Music0",
       [](std::string n) {
         return pattern(std::move(n),
                        {{C5, .25f},
                         {E5, .25f},
                         {G5, .25f},
                         {E5, .25f},
                         {D5, .25f},
                         {G4, .25f},
                         {C5, .25f},
                         {0, .25f}},
                        .35f);
       }},
      {"Sound/Music1",
       [](std::string n) {
         return pattern(std::move(n), {{C3, .5f}, {A3, .5f}, {F3, .5f}, {G3, .5f}}, .4f);
       }},
      {"Sound/Music3",
       [](std::string n) {
         return pattern(std::move(n), {{G4, .15f}, {C5, .15f}, {G5, .3f}}, .4f);
       }},
      {"Sound/Jingle0",
       [](std::string n) {
         return pattern(std::move(n), {{C5, .12f}, {E5, .12f}, {G5, .12f}, {C6, .36f}}, .5f);
       }},
      {"Sound/Jingle1",
       [](std::string n) {
         return pattern(std::move(n), {{G4, .15f}, {E4, .15f}, {C4, .4f}}, .5f);
       }},
      {"Sound/Interface0",
       [](std::string n) { return AudioClip::tone(n, 880, .06f, .4f, k_rate); }},
      {"Sound/Interface1",
       [](std::string n) { return AudioClip::tone(n, 660, .08f, .4f, k_rate); }},
      {"Sound/Effect1", [](std::string n) { return AudioClip::noise(n, .5f, .8f, 1, k_rate); }},
      {"Sound/Effect5",
       [](std::string n) {
         return pattern(std::move(n), {{E6, .07f}, {B6, .1f}}, .35f);
       }},
      {"Sound/Effect7", [](std::string n) { return AudioClip::noise(n, .9f, .9f, 7, k_rate); }},
      {"Sound/Effect8",
       [](std::string n) {
         return pattern(std::move(n), {{G3, .12f}, {A3, .2f}}, .45f);
       }},
      {"Sound/Voice0",
       [](std::string n) {
         return pattern(std::move(n), {{A3, .1f}, {C4, .18f}}, .45f);
       }},
      // About 55, 74 and 88 Hz, each near half a second.
      {"Sound/Engine0", [](std::string n) { return hum(std::move(n), 400, 28, .5f); }},
      {"Sound/Engine1", [](std::string n) { return hum(std::move(n), 300, 37, .5f); }},
      {"Sound/Ground0", [](std::string n) { return hum(std::move(n), 250, 44, .25f); }},
  };
  return all;
}

// The clip registered under `name`, registered the first time it is asked for on this engine.
// Its samples are made when it is first played, once for the whole process: every run, test or
// solver ride has its own engine, synthesizing them was most of a level's start, and a ride plays
// only half of them.
Ref<AudioClip> clip(std::string_view name) {
  if (Ref<AudioClip> known = pf::res::load<AudioClip>(name)) return known;
  for (const ClipRecipe& r : recipes())
    if (r.name == name) {
      const auto make = [&r] {
        static std::map<std::string_view, std::shared_ptr<const std::vector<float>>> made;
        auto& samples = made[r.name];
        if (!samples) samples = r.make(std::string(r.name))->shared_samples();
        return samples;
      };
      return pf::audio::add_clip(std::make_unique<AudioClip>(std::string(name), make, k_rate));
    }
  pf::log::error("no sound clip named " + std::string(name));
  return {};
}

SoundManager::Clips clips(std::initializer_list<const char*> names) {
  SoundManager::Clips out;
  for (const char* n : names) out.push_back(n ? clip(n) : Ref<AudioClip>());
  return out;
}

Ref<pf::AudioSource> source(SceneObject& owner, const char* name, float volume) {
  Ref<SceneObject> o = SceneObject::create(name, &owner.transform());
  auto& s = o->add<pf::AudioSource>();
  s.volume = volume;
  return &s;
}

constexpr float k_music_volume = 0.6f;
constexpr float k_hum_volume = 0.5f;

}  // namespace

SoundManager& build_level_sound() {
  Ref<SceneObject> o = SceneObject::create("SoundManager");
  // The service comes last so its sources exist when it starts the music.
  SoundManager::Source music = source(*o, "Music", k_music_volume);
  SoundManager::Source music2 = source(*o, "Music2", k_music_volume);
  SoundManager::Source jingles = source(*o, "Jingles", 1);
  SoundManager::Source effects = source(*o, "Effects", 1);
  SoundManager::Source voice = source(*o, "RiderVoice", 1);
  SoundManager::Source engine = source(*o, "Engine", k_hum_volume);
  SoundManager::Source ground = source(*o, "Ground", k_hum_volume);
  SoundManager::Source companion = source(*o, "MusicCompanion", k_music_volume);

  auto& s = o->add<SoundManager>();
  s.MUSICSOURCE = {music, music2};
  s.SORUCE1 = jingles;
  s.SOURCE2 = effects;
  s.SOURCE3 = voice;
  s.SOURCE4 = engine;
  s.SOURCE5 = ground;
  s.SOURCE6 = companion;
  s.bg_music_clip = clips({"Sound/Music0", "Sound/Music1", nullptr, "Sound/Music3"});
  s.source1clips = clips({"Sound/Jingle0", "Sound/Jingle1"});
  // Effect numbers the ride does not use stay empty.
  s.source2clips = clips({nullptr, "Sound/Effect1", nullptr, nullptr, nullptr, "Sound/Effect5",
                          nullptr, "Sound/Effect7", "Sound/Effect8"});
  s.source3clips = clips({"Sound/Voice0"});
  s.source4clips = clips({"Sound/Engine0", "Sound/Engine1"});
  s.source5clips = clips({"Sound/Ground0"});
  return s;
}

pf::Ref<pf::AudioClip> sound_clip(std::string_view name) {
  return clip(name);
}

SoundManager& build_menu_sound() {
  Ref<SceneObject> o = SceneObject::create("SoundManager");
  SoundManager::Source music = source(*o, "Music", k_music_volume);
  SoundManager::Source interface_sounds = source(*o, "Interface", 1);
  auto& s = o->add<SoundManager>();
  s.MUSICSOURCE = {music};
  s.SORUCE1 = interface_sounds;
  s.bg_music_clip = clips({"Sound/Music0"});
  s.source1clips = clips({"Sound/Interface0", "Sound/Interface1"});
  return s;
}

}  // namespace content
