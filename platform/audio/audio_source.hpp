// AudioSource: plays clips from a scene object. Playback runs in real (unscaled) time like a
// mixer would, so time scale 0 does not freeze sounds; a delayed play waits in game time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"

namespace pf {

class Audio;

class AudioSource : public Copyable<AudioSource> {
 public:
  Ref<AudioClip> clip;
  bool loop = false;
  bool mute = false;  // still plays (and is recorded), but makes no sound
  float pitch = 1;    // playback rate: 2 plays an octave up in half the time; 0 holds
  float volume = 1;   // 0..1
  // Plays the clip each time the component becomes active and enabled (set it before that).
  bool play_on_start = false;
  // Keeps playing while the listener is paused (menu sounds on a pause screen).
  bool ignore_listener_pause = false;

  AudioSource() = default;
  ~AudioSource() override;

  // Starts the clip from the beginning (restarting it if it plays), cancelling a delayed play.
  void play();
  // Stops the clip now and starts it after `delay_s` seconds of game time (held at time scale
  // 0). A delay of 0 or less plays at once.
  void play_delayed(float delay_s);
  // Plays `clip` as an extra voice at volume × `volume_scale`, alongside whatever plays; it
  // follows this source's volume, pitch and mute, and stop() leaves it alone.
  void play_one_shot(const Ref<AudioClip>& clip, float volume_scale = 1);
  // Stops the clip and any delayed play; one-shots play on.
  void stop();

  // True from play() until the clip has run length / pitch real seconds, unless it loops.
  bool is_playing() const { return live_.main.has_value(); }
  // A delayed play is waiting.
  bool is_delayed() const { return live_.due_us.has_value(); }
  int one_shots_playing() const { return static_cast<int>(live_.shots.size()); }
  // Seconds into the clip (0 when not playing).
  float time_s() const;
  // Moves a playing clip to `seconds` into it (clamped to the clip); ignored when not playing.
  void set_time_s(float seconds);

  void on_enable() override;
  void on_disable() override;

 private:
  friend class Audio;

  struct Voice {
    uint64_t id = 0;
    std::string clip_name;
    double length_s = 0;
    std::shared_ptr<const std::vector<float>> samples;
    int sample_rate = 0;
    double position_s = 0;
    float scale = 1;  // one-shot volume scale
    uint32_t seek = 0;
  };
  static Voice voice_of(const AudioClip& clip);
  // Playback state: never copied, so a copy of a playing source is a silent one.
  struct Live {
    Audio* system = nullptr;
    std::optional<Voice> main;
    std::optional<int64_t> due_us;  // game time of a delayed play
    std::vector<Voice> shots;
  };

  Audio* attach();
  void start_main(Audio& audio);
  void stop_all(bool one_shots_too);
  // Moves voices on by `real_dt` seconds and starts a delayed play whose time has come.
  void advance(Audio& audio, double real_dt, int64_t game_now_us);
  bool held(const Audio& audio) const;

  Fresh<Live> live_;
};

}  // namespace pf
