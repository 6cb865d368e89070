// Audio sources: starting, stopping, delays, looping and pitch, and what the record shows.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "tests/audio/audio_test_support.hpp"

namespace pf {
namespace {

using test::AudioTest;
using Kind = AudioRecord::Kind;

// Most tests here start sources through the fixture, step the engine for a set time with run_for,
// then compare the source's own state with the records in audio::history(). Several count records
// by kind, so they depend on nothing else having played since the history was last cleared. Run
// times sit a little before or after the moment a clip should end or start, which pins that moment
// from both sides. The tone test needs no fixture, as it only compares samples with a formula. The
// class below is an asset of another type than a clip, used to show that loading by name also
// checks the type.
class Nothing : public Asset {
 public:
  Nothing() : Asset("nothing") {}
};

TEST_F(AudioTest, ClipsAreFoundByNameAndGeneratorsMakeCleanSound) {
  res::add_asset("sfx/nothing", std::make_unique<Nothing>());
  res::add_asset("sfx/crash", AudioClip::noise("crash", 0.4f, 0.8f, 7));
  EXPECT_EQ(res::load<AudioClip>("beep"), beep);
  EXPECT_FALSE(res::load<AudioClip>("missing"));
  EXPECT_FALSE(res::load<AudioClip>("sfx/nothing"));  // an asset, but not a clip

  EXPECT_FLOAT_EQ(beep->length_s(), 1.0f);
  EXPECT_EQ(beep->samples().size(), 44100u);
  EXPECT_FLOAT_EQ(silent->length_s(), 1.0f);
  // A clip can have a length and no samples, so the length must not be worked out from the sample
  // count alone.
  EXPECT_TRUE(silent->samples().empty());

  // Faded ends (no click) and a peak at the volume asked for.
  const auto& t = beep->samples();
  const float peak = *std::max_element(t.begin(), t.end());
  EXPECT_NEAR(peak, 0.5f, 1e-3f);
  EXPECT_LT(std::abs(t.front()), 1e-3f);
  EXPECT_LT(std::abs(t.back()), 1e-3f);

  Ref<AudioClip> crash = res::load<AudioClip>("sfx/crash");
  ASSERT_TRUE(crash);
  float crash_peak = 0;
  // Noise can have its largest swing below zero, so the peak is taken over absolute values.
  for (float v : crash->samples()) crash_peak = std::max(crash_peak, std::abs(v));
  EXPECT_NEAR(crash_peak, 0.8f, 1e-4f);
  EXPECT_LT(std::abs(crash->samples().back()), 1e-3f);
  // The same last argument gives the same samples although the clip names differ; the next check
  // changes that argument and must get other samples.
  EXPECT_EQ(AudioClip::noise("again", 0.4f, 0.8f, 7)->samples(), crash->samples());
  EXPECT_NE(AudioClip::noise("other", 0.4f, 0.8f, 8)->samples(), crash->samples());
}

// The tone generator turns its sine by rotation instead of calling std::sin per sample; every
// sample must still be the float the plain formula gives, bit for bit, whatever the pitch and
// length (long, high tones have the least room for the rotation's error).
TEST(ToneSamples, AreThePlainSineFormulaBitForBit) {
  struct Case {
    float hz, length_s, volume;
    int rate;
  };
  const Case cases[] = {{523.25f, 0.25f, 0.35f, 22050}, {130.81f, 0.5f, 0.4f, 22050},
                        {1975.53f, 0.1f, 0.35f, 22050}, {880, 0.06f, 0.4f, 22050},
                        {440, 1, 0.5f, 44100},          {19000, 3, 1, 44100},
                        {0.5f, 2, 0.001f, 8000},        {12345.6f, 20, 0.9f, 48000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz, " << c.length_s << " s");
    const std::vector<float> made =
        AudioClip::tone("", c.hz, c.length_s, c.volume, c.rate)->samples();
    const size_t n = made.size();
    // The count is rounded, not cut off: 0.06f is slightly less than 0.06, so 0.06f * 22050 is
    // just under 1323 and truncation would lose a sample.
    ASSERT_EQ(n, static_cast<size_t>(std::llround(c.length_s * static_cast<double>(c.rate))));
    const double peak = c.volume;
    const double step = 2 * std::numbers::pi * c.hz / c.rate;
    // The fade lasts 5 ms, counted in samples (110.25 at 22050 Hz), but at most a quarter of the
    // clip, a cap that matters only below 0.02 s.
    const double ramp = std::min(0.005 * c.rate, static_cast<double>(n) / 4);
    size_t differ = 0;
    for (size_t i = 0; i < n; ++i) {
      // The smallest of the three wins, so the fade is 0 at the first and last sample and 1 in the
      // middle; at 22050 Hz, sample 55 gets 55 / 110.25, about 0.5.
      const double fade = std::min(
          {1.0, static_cast<double>(i) / ramp, static_cast<double>(n - 1 - i) / ramp});
      // The order of rounding is part of the expected result: peak times sine is formed in double
      // and rounded to float, and only then multiplied by the fade as a float. Doing it all in
      // double could change the last bit.
      const float plain = static_cast<float>(peak * std::sin(step * static_cast<double>(i))) *
                          static_cast<float>(fade);
      // Comparing bits also tells -0 from +0, which == would treat as equal; a negative sine times
      // a fade of 0 gives -0. Differences are counted so that a bad case fails once, not up to
      // 960000 times.
      if (std::bit_cast<uint32_t>(plain) != std::bit_cast<uint32_t>(made[i])) ++differ;
    }
    EXPECT_EQ(differ, 0u);
  }
}

// A clip made on demand costs nothing until it is first played, is made once, and then plays
// for its full length like any other.
TEST_F(AudioTest, AClipMadeOnDemandIsMadeAtItsFirstPlayOnce) {
  int made = 0;
  Ref<AudioClip> lazy = audio::add_clip(std::make_unique<AudioClip>(
      "lazy",
      [&made] {
        ++made;
        return AudioClip::tone("", 440, 0.5f, 0.5f)->shared_samples();
      },
      AudioClip::k_default_sample_rate));
  AudioSource& s = source("speaker", lazy);
  run_for(0.1);
  EXPECT_EQ(made, 0);

  s.play();
  // The samples are made inside play() itself, before another frame runs.
  EXPECT_EQ(made, 1);
  run_for(0.45);
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(audio::voice_count(), 1);  // the mixer has its samples
  run_for(0.1);
  EXPECT_FALSE(s.is_playing());
  s.play();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(lazy->samples(), AudioClip::tone("", 440, 0.5f, 0.5f)->samples());
}

// How long a clip plays: length / pitch of real time, or for ever when looping.
TEST_F(AudioTest, PlayingLastsLengthOverPitchUnlessLooping) {
  struct Case {
    bool loop;
    float pitch;
    double run_s;
    bool playing;
    float position_s;  // clip seconds reached, when still playing
    int loop_starts;
  };
  // While playing, the position is run_s * pitch, less whole lengths when looping: 1.75 s at pitch
  // 2 is 3.5 s of a 1 s clip, so three loop starts and position 0.5. Without looping, the end
  // comes at 1 / pitch seconds.
  const Case cases[] = {
      {false, 1.0f, 0.9, true, 0.9f, 0},  {false, 1.0f, 1.1, false, 0, 0},
      {false, 2.0f, 0.4, true, 0.8f, 0},  {false, 2.0f, 0.6, false, 0, 0},
      {false, 0.5f, 1.9, true, 0.95f, 0}, {false, 0.5f, 2.1, false, 0, 0},
      {true, 1.0f, 3.5, true, 0.5f, 3},   {true, 2.0f, 1.75, true, 0.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "loop " << c.loop << " pitch " << c.pitch << " after " << c.run_s << " s");
    audio::clear_history();
    AudioSource& s = source();
    s.loop = c.loop;
    s.pitch = c.pitch;
    s.play();
    run_for(c.run_s);
    EXPECT_EQ(s.is_playing(), c.playing);
    if (c.playing) {
      EXPECT_NEAR(s.time_s(), c.position_s, 0.02f);
    }
    EXPECT_EQ(count(Kind::LoopStart), c.loop_starts);
    EXPECT_EQ(count(Kind::End), c.playing ? 0 : 1);
    // Looping sources would go on into the next case and add loop starts to its counts.
    s.stop();
  }
}

TEST_F(AudioTest, PlaybackRunsInRealTimeWhileDelaysWaitInGameTime) {
  AudioSource& running = source("running");
  AudioSource& waiting = source("waiting");
  engine.set_time_scale(0);
  running.play();
  waiting.play_delayed(0.5f);
  EXPECT_FALSE(waiting.is_playing());
  EXPECT_TRUE(waiting.is_delayed());

  run_for(1.1);  // the game is frozen, the sound is not
  EXPECT_FALSE(running.is_playing());
  EXPECT_TRUE(waiting.is_delayed());
  // The delayed play is not recorded when it is asked for, only when it starts, so this one record
  // belongs to the running source.
  EXPECT_EQ(count(Kind::Play, "silent"), 1);

  engine.set_time_scale(1);
  run_for(0.4);
  EXPECT_FALSE(waiting.is_playing());
  run_for(0.2);
  EXPECT_TRUE(waiting.is_playing());
  EXPECT_FALSE(waiting.is_delayed());
  const AudioRecord& started = audio::history().back();
  EXPECT_EQ(started.kind, Kind::Play);
  EXPECT_EQ(started.source, "waiting");
  EXPECT_NEAR(started.game_time_s, 0.5, 0.02);
  // 1.1 s passed while game time stood still, then 0.5 s of delay: 1.6 s of real time but only 0.5
  // s of game time.
  EXPECT_NEAR(started.real_time_s, 1.6, 0.02);
}

TEST_F(AudioTest, StopEndsTheClipAndAWaitingPlayButNotOneShots) {
  AudioSource& s = source("bike");
  s.volume = 0.8f;
  s.play();
  s.play_one_shot(blip, 0.5f);
  s.play_one_shot(blip);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(s.one_shots_playing(), 2);
  EXPECT_EQ(kinds(),
            (std::vector<Kind>{Kind::Play, Kind::PlayOneShot, Kind::PlayOneShot, Kind::Stop}));
  const AudioRecord& shot = audio::history()[1];
  EXPECT_EQ(shot.source, "bike");
  EXPECT_EQ(shot.clip, "blip");
  // A one-shot's own volume is multiplied by the source's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(shot.volume, 0.4f);

  run_for(0.35);  // one-shots end by themselves
  EXPECT_EQ(s.one_shots_playing(), 0);
  EXPECT_EQ(count(Kind::End, "blip"), 2);

  s.play_delayed(1);
  s.stop();
  // This runs past the 1 s delay, so a play that stop() had failed to cancel would show up as a
  // second Play record.
  run_for(1.5);
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(count(Kind::Play), 1);

  // Stop with nothing playing records nothing.
  const size_t before = audio::history().size();
  s.stop();
  EXPECT_EQ(audio::history().size(), before);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginningAndCancelsAWaitingPlay) {
  AudioSource& s = source();
  s.play();
  run_for(0.6);
  s.play_delayed(5);
  EXPECT_FALSE(s.is_playing());  // a delayed play stops what plays now
  s.play();
  EXPECT_FALSE(s.is_delayed());
  run_for(0.6);
  s.play();
  run_for(0.6);
  EXPECT_TRUE(s.is_playing());  // 1.2 s after the first play, 0.6 s after the restart
  EXPECT_NEAR(s.time_s(), 0.6f, 0.02f);
  // This passes the moment the 5 s delay would have run out; had it survived play(), there would
  // be a fourth Play record.
  run_for(5);
  EXPECT_EQ(count(Kind::Play), 3);
}

TEST_F(AudioTest, SwitchingOffDisablingOrDestroyingStopsEveryVoice) {
  struct Case {
    const char* what;
    std::function<void(AudioSource&)> act;
  };
  const Case cases[] = {
      {"disable", [](AudioSource& s) { s.set_enabled(false); }},
      {"switch off", [](AudioSource& s) { s.object().set_active(false); }},
      {"destroy component", [](AudioSource& s) { SceneObject::destroy(s); }},
      {"destroy object", [](AudioSource& s) { SceneObject::destroy(s.object()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio::clear_history();
    AudioSource& s = source("engine", beep);
    // Looping keeps the clip from ending by itself, so its voice can only go through the action
    // under test.
    s.loop = true;
    s.play();
    s.play_one_shot(beep);
    engine.step_frame();
    ASSERT_EQ(audio::voice_count(), 2);
    c.act(s);
    engine.step_frame();
    // One Stop is for the clip and one for the one-shot, which a plain stop() would have left
    // playing. The checks use the history and the voice count because the source itself may be
    // gone by now.
    EXPECT_EQ(count(Kind::Stop, "beep"), 2);
    EXPECT_EQ(audio::voice_count(), 0);
  }
}

TEST_F(AudioTest, PlayOnStartPlaysWhenEnabledAndCopiesStartSilent) {
  Ref<SceneObject> o = SceneObject::create("horn");
  // The object is off while the source is set up, so that clip and play_on_start are in place
  // before it first comes on.
  o->set_active(false);
  AudioSource& s = o->add<AudioSource>();
  s.clip = beep;
  s.play_on_start = true;
  EXPECT_FALSE(s.is_playing());
  o->set_active(true);
  EXPECT_TRUE(s.is_playing());
  o->set_active(false);
  o->set_active(true);  // each time it comes on
  EXPECT_EQ(count(Kind::Play, "beep"), 2);

  // A copy of a playing source carries its settings, not its playback.
  s.play_on_start = false;
  // play_on_start was cleared first, or the copy could start by itself and hide whether playback
  // was copied.
  Ref<SceneObject> copy = SceneObject::copy(*o);
  AudioSource* c = copy->get<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip, beep);
  EXPECT_FALSE(c->is_playing());

  // A template never plays; its live copies do.
  res::add_template("fx/horn", [this]() -> SceneObject& {
    Ref<SceneObject> t = SceneObject::create("horn-fx");
    AudioSource& ts = t->add<AudioSource>();
    ts.clip = beep;
    ts.play_on_start = true;
    return *t;
  });
  ASSERT_TRUE(res::get_template("fx/horn"));
  // Still the two plays from before: building the template added none, though its play_on_start is
  // set.
  EXPECT_EQ(count(Kind::Play), 2);
  Ref<SceneObject> made = res::create("fx/horn");
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->get<AudioSource>()->is_playing());
  EXPECT_EQ(audio::history().back().source, "horn-fx(Clone)");
}

TEST_F(AudioTest, PlaysOnInactiveSourcesOrWithoutAClipAreIgnored) {
  test::LogTap log;
  AudioSource& off = source("off");
  off.set_enabled(false);
  off.play();
  off.play_one_shot(blip);
  AudioSource& empty = source("empty");
  empty.clip = {};
  empty.play();
  empty.play_delayed(1);
  empty.play_one_shot({});
  EXPECT_FALSE(off.is_playing());
  EXPECT_FALSE(empty.is_playing());
  EXPECT_FALSE(empty.is_delayed());
  EXPECT_TRUE(audio::history().empty());
  // One warning for each ignored call: two on the disabled source and three on the one without a
  // clip.
  EXPECT_EQ(log.count_at_least(log::Level::Warning), 5);
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesInPlace) {
  AudioSource& game = source("game");
  AudioSource& menu = source("menu");
  menu.ignore_listener_pause = true;
  game.play();
  menu.play();
  run_for(0.3);
  AudioListener::set_paused(true);
  run_for(2);
  // A held source still counts as playing, while the menu source, which ignores the pause, has
  // reached the end of its 1 s clip.
  EXPECT_TRUE(game.is_playing());
  EXPECT_NEAR(game.time_s(), 0.3f, 0.02f);
  EXPECT_FALSE(menu.is_playing());
  AudioListener::set_paused(false);
  run_for(0.6);
  // The 2 s pause adds nothing to the position: 0.3 s before it and 0.6 s after it.
  EXPECT_NEAR(game.time_s(), 0.9f, 0.02f);
}

}  // namespace
}  // namespace pf
