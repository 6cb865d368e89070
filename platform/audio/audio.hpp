// The audio system: advances every playing source each frame, hands the voice list to the
// mixer, and keeps a record of what played so tests and the headless run can see it. Game code
// includes this header for everything audio.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/engine_system.hpp"

namespace pf {

class Engine;

// One thing that happened to a sound.
struct AudioRecord {
  enum class Kind {
    Play,         // the clip started (also when a delayed play comes due)
    PlayDelayed,  // a delayed play was asked for
    PlayOneShot,  // an extra voice started
    Stop,         // a voice (or a waiting delayed play) was stopped, disabled or destroyed
    LoopStart,    // a looping clip ran to its end and started over
    End,          // a clip or one-shot ran to its end
  };
  double real_time_s = 0;
  double game_time_s = 0;
  std::string source;  // the source's object name
  std::string clip;
  Kind kind = Kind::Play;
  float volume = 1;  // the source's volume (× the one-shot scale), before the master volume
  float pitch = 1;
  bool mute = false;
};

std::string_view kind_name(AudioRecord::Kind kind);
std::string to_string(const AudioRecord& record);

class Audio : public EngineSystem {
 public:
  // The oldest records are dropped beyond this many, so a long run does not grow without end.
  static constexpr size_t k_history_limit = 4096;

  explicit Audio(Engine& engine);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  int order() const override { return 60; }
  void begin_frame() override;  // voices advance by the frame's real time
  void end_frame() override;    // the mixer gets this frame's voice list

  const std::vector<AudioRecord>& history() const { return history_; }
  void clear_history() { history_.clear(); }

  float master_volume() const { return master_volume_; }
  void set_master_volume(float v);
  bool paused() const { return paused_; }
  void set_paused(bool paused) { paused_ = paused; }

 private:
  friend class AudioSource;
  void add_source(AudioSource& s);
  void remove_source(AudioSource& s);
  void record(const AudioSource& s, AudioRecord::Kind kind, const std::string& clip,
              float volume_scale = 1);
  static uint64_t next_voice_id();
  void publish();

  Engine& engine_;
  std::vector<AudioSource*> sources_;  // enabled sources, in the order they were enabled
  std::vector<AudioRecord> history_;
  float master_volume_ = 1;
  bool paused_ = false;
};

// The one listener: master volume and pause for everything heard. Kept by the current engine.
class AudioListener {
 public:
  AudioListener() = delete;
  static void set_volume(float volume);  // 0..1
  static float volume();
  // Paused sources keep their place and stay playing, but make no sound and do not advance.
  static void set_paused(bool paused);
  static bool paused();
};

namespace audio {
// What has played on the current engine, oldest first.
const std::vector<AudioRecord>& history();
void clear_history();
}  // namespace audio

}  // namespace pf
