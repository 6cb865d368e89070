// The level's sound service as heard: what the audio system records for each request under the
// music and sound mutes, and the main music the scene starts with.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/sound/level_sound.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/scene_object.hpp"
#include "ride/game_controller.hpp"
#include "ride/sound_manager.hpp"
#include "tests/support/test_world.hpp"

namespace {

using Kind = pf::AudioRecord::Kind;

// Both mute switches are static, so they outlive the manager and the test that set them. Clearing
// them on the way in and on the way out keeps a muted case from silencing whatever runs after it.
class SoundTest : public pf::test::TestWorld {
 protected:
  SoundTest() { SoundManager::ismutemusic = SoundManager::ismutesound = false; }
  ~SoundTest() override { SoundManager::ismutemusic = SoundManager::ismutesound = false; }

  // The history as "kind source clip" lines, only for the kinds given.
  static std::vector<std::string> heard(std::initializer_list<Kind> kinds) {
    std::vector<std::string> out;
    // The history is the outer loop, so the result keeps the order in which things were recorded,
    // whatever order the kinds are given in.
    for (const pf::AudioRecord& r : pf::audio::history())
      for (Kind k : kinds)
        if (r.kind == k)
          out.push_back(std::string(pf::kind_name(r.kind)) + " " + r.source + " " + r.clip);
    return out;
  }
};

// One row of the mute matrix: the switches and scene to set up, the request to make, and the exact
// lines that must be heard. An empty list means that the request must leave no start or stop
// behind.
struct MuteCase {
  const char* name;
  bool music_muted;
  bool sounds_muted;
  bool in_level;    // a level controller exists
  bool from_start;  // what the scene's own start plays counts too
  // May be null for rows that only look at what the scene plays by itself; the test checks before
  // calling.
  std::function<void(SoundManager&)> act;
  std::vector<std::string> heard;  // starts and stops, in order
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const MuteCase& c, std::ostream* os) {
  *os << c.name;
}

class MuteMatrix : public SoundTest, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(MuteMatrix, PlaysOnlyWhatTheSwitchesAllow) {
  const MuteCase& c = GetParam();
  // The switches are set before the scene is built, because its start already obeys them: with
  // music muted only MusicCompanion plays.
  SoundManager::ismutemusic = c.music_muted;
  SoundManager::ismutesound = c.sounds_muted;
  if (c.in_level) pf::SceneObject::create("Controller")->add<GameController>();
  SoundManager& sound = content::build_level_sound();
  // One frame lets the scene's start run, so its music is in the history before the next steps
  // decide whether to drop it.
  frames(1);
  ASSERT_EQ(SoundManager::obj.get(), &sound);
  // Must come after the first frame and before the request. Otherwise the starting music would
  // show up in rows such as Jingle, which expect one line only.
  if (!c.from_start) pf::audio::clear_history();
  if (c.act) c.act(sound);
  frames(60);
  // Clips that run out by themselves are recorded as another kind, so they do not disturb the
  // expected lists.
  EXPECT_EQ(heard({Kind::Play, Kind::Stop}), c.heard);
}

using V = std::vector<std::string>;
using S = SoundManager;

// The name field becomes part of the test name, so it must be unique within the suite and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Requests, MuteMatrix,
    ::testing::Values(
        MuteCase{"Jingle", false, false, false, false,
                 [](S& s) { s.PlaySource1Clip(0, 0); }, V{"play Jingles Sound/Jingle0"}},
        MuteCase{"JingleMuted", false, true, false, false,
                 [](S& s) { s.PlaySource1Clip(0, 0); }, V{}},
        MuteCase{"Crash", false, false, false, false,
                 [](S& s) { s.PlaySource2Clip(1, 0); }, V{"play Effects Sound/Effect1"}},
        MuteCase{"CrashMuted", false, true, false, false,
                 [](S& s) { s.PlaySource2Clip(1, 0); }, V{}},
        MuteCase{"Engine", false, false, false, false,
                 [](S& s) { s.playBikeSound(1, 0, true); }, V{"play Engine Sound/Engine1"}},
        MuteCase{"EngineMuted", false, true, false, false,
                 [](S& s) { s.playBikeSound(1, 0, true); }, V{}},
        MuteCase{"StopEngine", false, false, false, false,
                 [](S& s) {
                   s.playBikeSound(1, 0, true);
                   s.stopBikeSound();
                 },
                 V{"play Engine Sound/Engine1", "stop Engine Sound/Engine1"}},
        // The flag alone, as a scene sees it when the switch was thrown in an earlier one: its
        // sources are still on.
        MuteCase{"StopEngineMuted", false, false, false, false,
                 [](S& s) {
                   s.playBikeSound(1, 0, true);
                   SoundManager::ismutesound = true;
                   // With the switch on, the stop request records nothing, so the list ends with
                   // the engine's start.
                   s.stopBikeSound();
                 },
                 V{"play Engine Sound/Engine1"}},
        MuteCase{"SceneStart", false, false, false, true, nullptr,
                 V{"play Music Sound/Music0", "play MusicCompanion Sound/Music3"}},
        MuteCase{"SceneStartMusicMuted", true, false, false, true, nullptr,
                 V{"play MusicCompanion Sound/Music3"}},
        MuteCase{"EnableMusicInALevel", true, false, true, false, [](S& s) { s.EnableMusic(); },
                 V{"play Music Sound/Music0", "play MusicCompanion Sound/Music3",
                   "play Music2 Sound/Music1"}},
        MuteCase{"EnableMusicOutsideALevel", true, false, false, false,
                 [](S& s) { s.EnableMusic(); },
                 V{"play Music Sound/Music0", "play MusicCompanion Sound/Music3"}},
        MuteCase{"DisableMusicLeavesTheCompanion", false, false, false, false,
                 [](S& s) { s.DisableMusic(); }, V{"stop Music Sound/Music0"}},
        MuteCase{"SoundsOffAndOnAgain", false, false, false, false,
                 [](S& s) {
                   s.playBikeSound(1, 0, true);
                   // Turning sounds off stops the running engine, and the Jingle0 request made
                   // meanwhile is dropped, not queued. Turning them on again does not bring the
                   // engine back, so only Jingle1 follows.
                   s.DisableSounds();
                   s.PlaySource1Clip(0, 0);
                   s.EnableSounds();
                   s.PlaySource1Clip(1, 0);
                 },
                 V{"play Engine Sound/Engine1", "stop Engine Sound/Engine1",
                   "play Jingles Sound/Jingle1"}},
        // Unused numbers inside a list hold no clip and play nothing either.
        MuteCase{"ClipsOutsideTheLists", false, false, false, false,
                 [](S& s) {
                   s.PlaySource1Clip(2, 0);
                   s.PlaySource1Clip(-1, 0);
                   s.PlaySource2Clip(9, 0);
                   // Number 1 plays Sound/Effect1 in the Crash case, yet 0 gives nothing here: a
                   // number within the list's range can still be empty.
                   s.PlaySource2Clip(0, 0);
                   s.PlaySource3Clip(1, 0, "");
                   s.playBikeSound(2, 0, true);
                   s.playBikeGroundSound(1, 0, true);
                   s.PlayBgM2(true, 0, 2);
                   s.PlayBgM2(true, 0, 4);
                 },
                 V{}},
        MuteCase{"Source4StartsAQuietEngine", false, false, false, false,
                 [](S& s) { s.PlaySource4Clip(0, 0); }, V{"play Engine Sound/Engine0"}},
        MuteCase{"Source4LeavesAPlayingEngine", false, false, false, false,
                 [](S& s) {
                   // The engine has to be running first. The same PlaySource4Clip(0, 0) starts
                   // Engine0 on a quiet source in the case above, but here it neither stops nor
                   // replaces Engine1.
                   s.playBikeSound(1, 0, true);
                   s.PlaySource4Clip(0, 0);
                 },
                 V{"play Engine Sound/Engine1"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
  const char* name;
  bool play_default;
  bool loop;
  float delay_s;
  std::vector<std::string> heard;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneStart : public SoundTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SceneStart, PlaysTheMainMusicWithItsLoopAndDelay) {
  const StartCase& c = GetParam();
  SoundManager& sound = content::build_level_sound();
  // These fields are set after the build but before the first frame, in time for the scene's start
  // to read them.
  sound.PlayMusicDefault = c.play_default;
  sound.PlayMusicLoop = c.loop;
  sound.bgMusicDelay = c.delay_s;
  // With a delay of 1 s the track runs from 1 s to 3 s and comes round once, with the next round
  // not due until 5 s. With no delay and no loop it ends at 2 s.
  frames(210);  // 3.5 s: the 2 s track has come round or ended
  EXPECT_EQ(heard({Kind::PlayDelayed, Kind::Play, Kind::LoopStart, Kind::End}), c.heard);
  const auto& h = pf::audio::history();
  // Only the first start of the main music is timed. When nothing plays by default no record
  // matches, and front() is read only inside the loop, so never on an empty history.
  for (const pf::AudioRecord& r : h)
    if (r.kind == Kind::Play && r.source == "Music") {
      // Time is counted from the first record, which for a delayed start is the play-delayed
      // request. One frame of slack is allowed, since a start can land on a frame boundary.
      EXPECT_NEAR(r.game_time_s - h.front().game_time_s, c.delay_s, 1.0 / 60 + 1e-6);
      break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Creation, SceneStart,
    ::testing::Values(StartCase{"DelayedAndLooping", true, true, 1,
                                V{"play-delayed Music Sound/Music0",
                                  "play MusicCompanion Sound/Music3",
                                  "end MusicCompanion Sound/Music3", "play Music Sound/Music0",
                                  "loop-start Music Sound/Music0"}},
                      StartCase{"AtOnceAndOnce", true, false, 0,
                                V{"play Music Sound/Music0", "play MusicCompanion Sound/Music3",
                                  "end MusicCompanion Sound/Music3", "end Music Sound/Music0"}},
                      StartCase{"NotByDefault", false, true, 0, V{}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
