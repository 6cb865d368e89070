// The sound service of a scene: owns the scene's audio sources and clip lists and plays music,
// jingles, effects, the rider's voice and the engine sound on request, under two run-wide mutes.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class SoundManager : public pf::Copyable<SoundManager> {
 public:
  using Source = pf::Ref<pf::AudioSource>;
  using Clips = std::vector<pf::Ref<pf::AudioClip>>;

  // The current scene's service; the next scene's replaces it when that one is created.
  inline static pf::Ref<SoundManager> obj;
  // Run-wide switches of the mute buttons; never stored, so every run starts with sound.
  inline static bool ismutemusic = false;
  inline static bool ismutesound = false;

  std::vector<Source> MUSICSOURCE;  // 0: main music, 1: a level's second track
  Source SORUCE1;                   // jingles and interface sounds
  Source SOURCE2;                   // effects
  Source SOURCE3;                   // rider voice
  Source SOURCE4;                   // engine
  Source SOURCE5;                   // ground
  Source SOURCE6;                   // optional one-shot companion of the music

  Clips bg_music_clip;  // 0: main music, 1: second track, 3: the companion
  Clips source1clips;
  Clips source2clips;
  Clips source3clips;
  Clips source4clips;
  Clips source5clips;

  bool PlayMusicDefault = true;
  bool PlayMusicLoop = true;
  float bgMusicDelay = 0;  // seconds of game time before the main music starts

  void on_create() override { obj = this; }
  // Waits for the start so a builder can hand over sources and clips after adding the service.
  void on_start() override;

  // Main music after `delay` seconds (unless music is muted), then the companion in any case.
  void PlayBgM(bool loop, float delay);
  // Music track `clip` on the second music source after `delay` seconds.
  void PlayBgM2(bool loop, float delay, int clip);
  // The companion clip on SOURCE6 at once, whatever the mutes say.
  void Playbgnoloop();
  void StopBgM();

  // Each plays `clip` of its source's list after `delay` seconds of game time.
  void PlaySource1Clip(int clip, float delay);
  void PlaySource2Clip(int clip, float delay);
  void PlaySource3Clip(int clip, float delay, const std::string& text);  // text is ignored
  void playBikeSound(int clip, float delay, bool loop);
  // Like playBikeSound without touching the loop flag, and only when the engine is quiet.
  void PlaySource4Clip(int clip, float delay);
  void playBikeGroundSound(int clip, float delay, bool loop);
  void stopBikeSound();
  void StopSource2();
  bool IsSource2Playing() const;
  void setPitch(float pitch);  // playback rate of the engine sound, 1 = as recorded

  void DisableSounds();
  void EnableSounds();
  void DisableMusic();
  void EnableMusic();
};
