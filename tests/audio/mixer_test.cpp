// The software mixer: levels, resampling by pitch and rate, mute, master volume and pause.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/audio/audio_test_support.hpp"

namespace pf {
namespace {

using test::AudioTest;
using Kind = AudioRecord::Kind;

// Checks the mixer by rendering short stretches of sound into a buffer and measuring them, so the
// tests compare loudness and pitch instead of exact samples. Each test sets up sources, steps the
// engine a frame and then mixes. The level and frequency come from the left channel, with a
// separate flag telling whether the right one is identical.
struct Measure {
  float rms = 0;
  float frequency_hz = 0;  // from rising zero crossings of the left channel
  bool channels_match = true;
};

Measure measure(int sample_rate, double seconds) {
  const int frames = static_cast<int>(sample_rate * seconds);
  // Two floats per frame, left then right. The filler 99 is far above any expected level, so
  // samples the mixer failed to write would spoil the RMS.
  std::vector<float> buf(2 * static_cast<size_t>(frames), 99.f);
  audio::mix(buf.data(), frames, sample_rate);
  Measure m;
  double sum = 0;
  int rising = 0;
  for (int f = 0; f < frames; ++f) {
    const float l = buf[2 * f];
    sum += static_cast<double>(l) * l;
    // One rising crossing is one period: 440 Hz over 0.25 s gives about 110, and 110 / 0.25 = 440.
    // Frame 0 has no predecessor to compare with.
    if (f > 0 && buf[2 * (f - 1)] < 0 && l >= 0) ++rising;
    if (l != buf[2 * f + 1]) m.channels_match = false;
  }
  m.rms = static_cast<float>(std::sqrt(sum / frames));
  m.frequency_hz = static_cast<float>(rising / seconds);
  return m;
}

// A 440 Hz tone with peak 0.5 has an RMS of 0.5 / √2.
constexpr float k_tone_rms = 0.35355f;

TEST_F(AudioTest, MixLevelAndPitchFollowVolumeMasterRateAndVoices) {
  struct Case {
    const char* what;
    float volume;
    float master;
    int clip_rate;
    int out_rate;
    float pitch;
    int one_shots;  // extra voices of the same clip on top of the played one
    float rms;
    float frequency_hz;
  };
  // Pitch scales the frequency while the clip and device rates must not, so pitch 2 at 48 kHz
  // expects 880 Hz. In the last case two voices at half volume run in phase, and their peaks of
  // 0.25 add up to the plain tone's 0.5.
  const Case cases[] = {
      {"plain", 1, 1, 44100, 44100, 1, 0, k_tone_rms, 440},
      {"half volume", 0.5f, 1, 44100, 44100, 1, 0, k_tone_rms / 2, 440},
      {"half master", 1, 0.5f, 44100, 44100, 1, 0, k_tone_rms / 2, 440},
      {"clip at 22.05 kHz", 1, 1, 22050, 44100, 1, 0, k_tone_rms, 440},
      {"device at 48 kHz, pitch 2", 1, 1, 44100, 48000, 2, 0, k_tone_rms, 880},
      {"pitch 0.5", 1, 1, 44100, 44100, 0.5f, 0, k_tone_rms, 220},
      {"with a one-shot in step", 0.5f, 1, 44100, 44100, 1, 1, k_tone_rms, 440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<AudioClip> tone = audio::add_clip(AudioClip::tone("tone", 440, 2.0f, 0.5f, c.clip_rate));
    AudioListener::set_volume(c.master);
    AudioSource& s = source("speaker", tone);
    s.volume = c.volume;
    s.pitch = c.pitch;
    s.play();
    for (int i = 0; i < c.one_shots; ++i) s.play_one_shot(tone);
    engine.step_frame();
    // A quarter second at pitch 2 uses 0.5 s of the 2 s clip, so the tone cannot run out while it
    // is measured. One crossing more or less shifts the result by 4 Hz, within the 3% margin even
    // at 220 Hz (6.6 Hz).
    const Measure m = measure(c.out_rate, 0.25);
    EXPECT_NEAR(m.rms, c.rms, c.rms * 0.03f);
    EXPECT_NEAR(m.frequency_hz, c.frequency_hz, c.frequency_hz * 0.03f);
    EXPECT_TRUE(m.channels_match);
    SceneObject::destroy(s.object());
    engine.step_frame();
    // Exact silence shows that no voice is left over to add to the next case's level.
    EXPECT_EQ(measure(c.out_rate, 0.01).rms, 0.f);
  }
}

TEST_F(AudioTest, MutedSourcePlaysAndIsRecordedButIsSilent) {
  AudioSource& s = source("muted", beep);
  s.mute = true;
  s.play();
  engine.step_frame();
  // An assertion that stops the test, because front() on an empty history would be undefined.
  ASSERT_FALSE(audio::history().empty());
  EXPECT_TRUE(audio::history().front().mute);
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(audio::voice_count(), 1);
  EXPECT_EQ(measure(44100, 0.1).rms, 0.f);

  // Unmuting picks the sound up where it has got to, not from the start.
  s.mute = false;
  engine.step_frame();
  EXPECT_NEAR(measure(44100, 0.1).rms, k_tone_rms, k_tone_rms * 0.03f);
}

TEST_F(AudioTest, PausedListenerSilencesAllButSourcesThatIgnoreIt) {
  AudioSource& game = source("game", beep);
  game.play();
  engine.step_frame();
  AudioListener::set_paused(true);
  engine.step_frame();
  EXPECT_EQ(measure(44100, 0.1).rms, 0.f);

  AudioSource& menu = source("menu", beep);
  menu.ignore_listener_pause = true;
  menu.play();
  engine.step_frame();
  // The level of exactly one tone also shows that the game source is still silent; both together
  // would be louder.
  EXPECT_NEAR(measure(44100, 0.1).rms, k_tone_rms, k_tone_rms * 0.03f);
}

// Uses its own engine in an inner scope, so that it is destroyed before the checks below run.
TEST(AudioTeardown, DestroyingTheEngineSilencesTheMixer) {
  {
    Engine engine;
    Ref<SceneObject> o = SceneObject::create("speaker");
    AudioSource& s = o->add<AudioSource>();
    s.clip = audio::add_clip(AudioClip::tone("tone", 440, 1.0f, 0.5f));
    // Looping rules out that the clip simply came to its end, leaving the teardown as the reason
    // for the silence.
    s.loop = true;
    s.play();
    engine.step_frame();
    ASSERT_EQ(audio::voice_count(), 1);
  }
  EXPECT_EQ(audio::voice_count(), 0);
  // Room for 32 stereo frames, filled with 1 so the zeros expected below must have been written by
  // the mixer.
  std::vector<float> buf(64, 1.f);
  audio::mix(buf.data(), 32, 44100);
  for (float v : buf) EXPECT_EQ(v, 0.f);
}

}  // namespace
}  // namespace pf
