// The level session: fitting, scene-name tails, the countdown, the pause menu in game time, the
// buttons that answer at time scale 0, the help cards and the buttons' touches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/audio.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/desktop_input.hpp"
#include "platform/ui/screen_elements.hpp"
#include "ride/sound_manager.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/guitexscale.hpp"
#include "trial/introcam.hpp"
#include "trial/leveltarget.hpp"
#include "trial/timer_script.hpp"
#include "trial/triggercheck.hpp"

namespace trial_test {
namespace {

TEST(TrialFitting, ScalesDesignPixelsWithTheScreenWidth) {
  struct Fit {
    pf::Rect in;
    float sw;
    pf::Rect out;
  };
  for (const Fit& f :
       {Fit{{5, 7, 150, 150}, 1280, {0, 0, 150, 150}}, Fit{{0, 0, 150, 100}, 640, {0, 0, 75, 50}},
        Fit{{0, 0, 75, 50}, 640, {0, 0, 37.5f, 25}},  // a second fit: twice
        Fit{{0, 0, 0, 100}, 640, {0, 0, 0, 50}}, Fit{{0, 0, 100, 0}, 640, {0, 0, 50, 0}}}) {
    const pf::Rect r = Guitexscale::fit(f.in, f.sw);
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_NEAR(r.w, f.out.w, 1e-3);
    EXPECT_NEAR(r.h, f.out.h, 1e-3);
  }
  Guitexscale::buttoncalculations(150, 100, 1280, 720);
  EXPECT_FLOAT_EQ(Guitexscale::xval, 1.5f);
  EXPECT_FLOAT_EQ(Guitexscale::xdashval, 84.375f);
  EXPECT_FLOAT_EQ(Guitexscale::zval, Guitexscale::xval * Guitexscale::ydashval);
}

TEST(TrialSceneNames, TailsFromTheSixthCharacter) {
  EXPECT_EQ(Leveltarget::scene_tail("LEVEL1"), "1");
  EXPECT_EQ(Leveltarget::scene_tail("LEVEL10"), "10");
  EXPECT_EQ(Leveltarget::scene_tail("LEVEL0"), "0");
  EXPECT_EQ(Leveltarget::scene_tail("Menu"), "");
  EXPECT_EQ(Leveltarget::scene_tail(""), "");
}

TEST(TrialCountdown, MinutesAndSecondsOfTheRestRoundedUp) {
  struct C {
    float rest;
    int rounded;
    const char* text;
  };
  for (const C& c : {C{124.2f, 125, "02:05"}, C{0, 0, "00:00"}, C{-0.5f, 0, "00:00"},
                     C{-1.2f, -1, "00:01"}, C{-61, -61, "01:01"}, C{6000, 6000, "100:00"}}) {
    const Leveltarget::Countdown d = Leveltarget::countdown(c.rest);
    EXPECT_EQ(d.rounded, c.rounded) << c.rest;
    EXPECT_EQ(d.text, c.text) << c.rest;
  }
}

class TrialSessionTest : public TrialTest {
 protected:
  using TrialTest::tap;
  void tap(const char* element) {
    const auto px = pf::ui::element_center(element);
    ASSERT_TRUE(px) << element;
    tap(*px);
  }
  // The GUI pause button, top right.
  void tap_pause() {
    const float sw = 1280, sh = 720;
    tap({sw / 1.06f + 32, sh - (13 + 32)});
  }
  // Frames until time has stopped (the pause call is due a second after the press).
  void until_time_stops() {
    for (int i = 0; i < 120 && engine.time_scale() > 0; ++i) frames(1);
    ASSERT_EQ(engine.time_scale(), 0);
  }
  float anchor_x(const char* name) { return pf::SceneObject::find(name)->transform().position().x; }
  float anchor_y(const char* name) { return pf::SceneObject::find(name)->transform().position().y; }
};

TEST_F(TrialSessionTest, FirstFrameFitsAndCopiesTheLevelValues) {
  content::TrialLevel level = flat();
  level.score = 700;
  level.targettime = 45;
  ride(level);
  EXPECT_EQ(Leveltarget::Scoretoassign, 700);
  EXPECT_EQ(Leveltarget::Timetoassign, 45);
  EXPECT_FALSE(Leveltarget::ispaused);
  const auto* accel = pf::SceneObject::find("Accel")->get<pf::ScreenTexture>();
  EXPECT_FLOAT_EQ(accel->inset.w, 150);  // a 1280 wide screen keeps design sizes
}

TEST_F(TrialSessionTest, PauseStopsTimeAfterOneSecondAndContinueStartsIt) {
  ride(flat());
  run_more(1);
  tap_pause();
  EXPECT_TRUE(Leveltarget::ispaused);
  EXPECT_EQ(anchor_x("Controls"), 10);
  EXPECT_EQ(engine.time_scale(), 1);
  run_more(0.8);
  EXPECT_NEAR(anchor_x("Pausecontinue"), 0.28f, 1e-3);  // the menu is in before time stops
  EXPECT_EQ(engine.time_scale(), 1);
  until_time_stops();
  EXPECT_EQ(pf::AudioListener::volume(), 0);
  // Presses still count with time stopped.
  tap("Pausecontinue");
  EXPECT_EQ(engine.time_scale(), 1);
  EXPECT_FALSE(Leveltarget::ispaused);
  EXPECT_EQ(pf::AudioListener::volume(), 1);
  EXPECT_EQ(anchor_x("Controls"), 0);
  run_more(0.5);
  EXPECT_NEAR(anchor_x("Pausecontinue"), 1.5f, 1e-3);
}

TEST_F(TrialSessionTest, AContinueWithinASecondCancelsThePendingPause) {
  ride(flat());
  run_more(1);
  tap_pause();
  run_more(0.8);
  tap("Pausecontinue");
  run_more(2);
  EXPECT_EQ(engine.time_scale(), 1);
  EXPECT_FALSE(Leveltarget::ispaused);
}

TEST_F(TrialSessionTest, MutedMusicStaysSilentAfterContinue) {
  SoundManager::ismutemusic = true;
  ride(flat());
  run_more(1);
  tap_pause();
  until_time_stops();
  tap("Pausecontinue");
  EXPECT_EQ(pf::AudioListener::volume(), 0);
  SoundManager::ismutemusic = false;
}

TEST_F(TrialSessionTest, PauseReplayMarksAResetAtThePlayerPosition) {
  content::TrialLevel level = flat();
  level.intro = {{50, 4}, {0, 3}};
  ride(level);
  tap("Skip");
  run_more(1);
  tap_pause();
  until_time_stops();
  Introcam::isskiped = true;
  tap("Pausereplay");
  EXPECT_FALSE(Leveltarget::skipIt);
  EXPECT_EQ(triggercheck::savepos, (pf::Vec3{0, 0, 0}));  // Playerpos of this track
  EXPECT_EQ(engine.time_scale(), 1);
  EXPECT_FALSE(Leveltarget::ispaused);  // the reloaded level's first frame
  // The reloaded level's chase camera took the reset: the intro plays again.
  EXPECT_FALSE(Leveltarget::isreset);
  EXPECT_FALSE(Introcam::isskiped);
}

TEST_F(TrialSessionTest, ReplayButtonSkipsTheNextIntro) {
  content::TrialLevel level = flat();
  level.intro = {{50, 4}, {0, 3}};
  pf::scene::add("REPLAYTEST", [level] {
    content::build_trial_level("REPLAYTEST", level);
    pf::SceneObject::create("LevelReplay")->add<pf::ScreenTexture>().inset = {0, 0, 100, 100};
  });
  pf::scene::load("REPLAYTEST");
  frames(3);
  EXPECT_FALSE(Introcam::nowstart);  // flying
  tap(pf::Vec2{50, 50});
  EXPECT_TRUE(Introcam::isskiped);  // the reloaded level's first frame update ends the flight
  EXPECT_TRUE(Introcam::nowstart);
  EXPECT_FALSE(Leveltarget::skipIt);
}

TEST_F(TrialSessionTest, CountdownRunsFromTheRideStartAndReportsItsEnd) {
  pf::test::LogTap log;
  content::TrialLevel level = flat();
  level.countdown = 2;
  ride(level);
  run_more(1);
  EXPECT_EQ(Leveltarget::roundedRestSeconds, 1);  // 0.95 s left, rounded up
  run_more(1.5);
  EXPECT_LE(Leveltarget::roundedRestSeconds, 0);
  EXPECT_TRUE(log.contains("trial: countdown over"));
}

// The help level's cards follow the tutorial steps the buttons advance.
TEST_F(TrialSessionTest, HelpCardsFollowTheStepsInOrder) {
  ride(flat(), "TRIAL1");  // a help level (its tail is "1") without an intro flight
  EXPECT_EQ(Leveltarget::count, 0);
  EXPECT_FLOAT_EQ(anchor_y("Accelhelp"), -1.5f);
  run_more(3);  // requested every frame with a 2 s delay: it still arrives
  EXPECT_NEAR(anchor_y("Accelhelp"), 0.25f, 1e-3);
  hold("Brake", true);  // out of order: no step
  frames(2);
  hold("Brake", false);
  EXPECT_EQ(Leveltarget::count, 0);
  hold("Accel", true);
  frames(2);
  hold("Accel", false);
  EXPECT_EQ(Leveltarget::count, 1);
  run_more(2);
  EXPECT_NEAR(anchor_y("Accelhelp"), -1.5f, 1e-3);
  EXPECT_NEAR(anchor_y("Brakehelp"), 0.05f, 1e-3);
  for (const char* b : {"Brake", "Right", "Left"}) {
    hold(b, true);
    frames(2);
    hold(b, false);
  }
  EXPECT_EQ(Leveltarget::count, 4);
  run_more(2);
  EXPECT_NEAR(anchor_y("Lefthelp"), -1.5f, 1e-3);
  // Paused, the cards hide.
  Leveltarget::ispaused = true;
  frames(1);
  EXPECT_FALSE(pf::SceneObject::find("Lefthelp")->get<pf::ScreenTexture>()->enabled());
}

TEST_F(TrialSessionTest, TouchesPressWhileDownAndNotInTheFrameTheyEnd) {
  ride(flat());
  auto& in = engine.system<pf::Input>();
  const pf::Vec2 accel = *pf::ui::element_center("Accel");
  const pf::Vec2 brake = *pf::ui::element_center("Brake");
  // Two fingers at once press both buttons in one frame: throttle then brake in order.
  in.touch_down(3, accel);
  in.touch_down(4, brake);
  frames(1);
  EXPECT_EQ(Leveltarget::count, 2);
  in.touch_up(3);
  in.touch_up(4);
  frames(2);
  // A finger lifting in this frame presses nothing: lean forward would make step 3.
  const pf::Vec2 right = *pf::ui::element_center("Right");
  in.touch_down(5, right);
  in.touch_up(5);  // held back a frame by the input, so it is down one frame, ended the next
  frames(1);
  EXPECT_EQ(Leveltarget::count, 3);
  Leveltarget::count = 2;
  frames(1);  // the Ended frame
  EXPECT_EQ(Leveltarget::count, 2);
}

TEST_F(TrialSessionTest, TimerScriptClearsTheUserLevelCompletion) {
  content::TrialLevel level = flat();
  pf::scene::add("TIMERTEST", [level] {
    pf::SceneObject::create("Timer")->add<TimerScript>();
    content::build_trial_level("TIMERTEST", level);
  });
  BodyTriggerCs::UserCreatedLevelComple = true;
  pf::scene::load("TIMERTEST");
  frames(2);
  EXPECT_FALSE(BodyTriggerCs::UserCreatedLevelComple);
}

TEST_F(TrialSessionTest, WindowArrowKeysHoldTheOnScreenButtons) {
  ride(flat());
  pf::DesktopInput keys(engine.system<pf::Input>(), content::trial_keys());
  keys.key_down(pf::Key::Up);
  frames(1);
  EXPECT_EQ(Leveltarget::count, 1);  // a throttle press
  keys.key_down(pf::Key::Down);
  frames(1);
  EXPECT_EQ(Leveltarget::count, 2);  // then the brake
  keys.release_all();
  frames(1);
  EXPECT_TRUE(content::is_trial_scene("LEVEL2"));
  EXPECT_FALSE(content::is_trial_scene("LEVEL8"));
}

}  // namespace
}  // namespace trial_test
