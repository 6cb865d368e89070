// The pause page, the continue-after-crash page and the mute buttons in a real level scene.
#include <gtest/gtest.h>

#include <string>

#include "content/run.hpp"
#include "menus/level_pages.hpp"
#include "menus/loading.hpp"
#include "menus/mute_buttons.hpp"
#include "menus/pause_resume.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "ride/game_controller.hpp"
#include "ride/pickups.hpp"
#include "ride/rbike.hpp"
#include "ride/sound_manager.hpp"
#include "services/ad_manager.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// An object of the level by name, switched on or not (the pages start off).
SceneObject* named_under(SceneObject& o, std::string_view name) {
  if (o.name() == name) return &o;
  for (pf::Transform* t : o.transform().children())
    if (SceneObject* found = named_under(t->object(), name)) return found;
  return nullptr;
}

SceneObject* named(const char* name) {
  for (const char* root : {"LevelCanvas", "PauseCanvas"})
    if (Ref<SceneObject> r = SceneObject::find(root))
      if (SceneObject* found = named_under(*r, name)) return found;
  return SceneObject::find(name).get();
}

template <class C>
C& in_scene(const char* object_name) {
  SceneObject* o = named(object_name);
  if (!o) throw std::runtime_error(std::string("no object ") + object_name);
  C* c = o->get<C>();
  if (!c) throw std::runtime_error(std::string("no component on ") + object_name);
  return *c;
}

// Level 1 as the game starts it, ridden to 6 s (bike and controls in place).
class LevelPagesInPlay : public pf::test::TestWorld {
 protected:
  LevelPagesInPlay() {
    content::RunOptions run;
    run.level = 1;
    std::string error;
    EXPECT_TRUE(content::start_run(engine, run, &error)) << error;
    run_until(6);
  }
  void run_until(double t) {
    while (pf::time::now() + 1e-9 < t) engine.step_frame();
  }
  Pause_Zorvak& pause() { return in_scene<Pause_Zorvak>("PausePage"); }
  ResumePage& resume() { return in_scene<ResumePage>("ResumePage"); }
  LevelFail_Zorvak& fail() { return in_scene<LevelFail_Zorvak>("LevelFailPage"); }
  SoundManager& sound() { return *SoundManager::obj; }
  bool music_playing() { return sound().MUSICSOURCE[0]->is_playing(); }
  bool engine_playing() { return sound().SOURCE4->is_playing(); }
};

TEST_F(LevelPagesInPlay, PauseFreezesTheGameAndItsSoundsAndClosingBringsBackOnlyTheEngine) {
  sound().playBikeSound(1, 0, true);
  ASSERT_TRUE(music_playing());
  ASSERT_TRUE(engine_playing());
  pf::test::LogTap log;
  pause().Open();
  EXPECT_EQ(pf::time::scale(), 0);
  EXPECT_FALSE(music_playing());
  EXPECT_FALSE(engine_playing());
  const double frozen_at = pf::time::now();
  const float x = RBike::obj->transform().position().x;
  frames(60);
  EXPECT_EQ(pf::time::now(), frozen_at);
  EXPECT_EQ(RBike::obj->transform().position().x, x);

  pause().Close();
  EXPECT_EQ(pf::time::scale(), 1);
  EXPECT_TRUE(engine_playing());
  EXPECT_FALSE(music_playing());
  EXPECT_TRUE(log.contains("paused"));
  EXPECT_TRUE(log.contains("resumed"));
}

// Replay and home count as a failed level: the fail page is reported to the ad policy, and the
// save point reads none, before anything loads.
TEST_F(LevelPagesInPlay, ReplayAndHomeReportAFailedLevelBeforeLoading) {
  for (const bool home : {false, true}) {
    SCOPED_TRACE(home ? "goHome" : "Replay");
    run_until(pf::time::now() + 0.5);  // the replayed level's first frames
    const GameController* before = GameController::Instance.get();
    ASSERT_TRUE(before);
    pause().Open();
    home ? pause().goHome() : pause().Replay();
    EXPECT_EQ(fail().opened, 1);
    ASSERT_TRUE(AdManager::instance);
    EXPECT_EQ(AdManager::instance->CurrentPageType, PageType::LF);
    EXPECT_EQ(GameController::savepoint, GameController::k_no_savepoint);
    EXPECT_EQ(pf::time::scale(), 1);
    EXPECT_EQ(GameController::Instance.get(), before);  // still the level being left
    frames(5);
    EXPECT_EQ(pf::scene::active().name, home ? "Menu" : "THEME3");
    if (home) {
      EXPECT_TRUE(LoadingPage::ShowUpgrade);
    }
  }
}

TEST_F(LevelPagesInPlay, TheCountDownHoldsWhilePausedAndFailsTheLevelAfterFourHundredTicks) {
  GameController::Instance->ShowResumePage();
  pf::time::set_scale(0);
  frames(300);
  EXPECT_EQ(resume().fillamount, ResumePage::k_full);
  pf::time::set_scale(1);
  const double t0 = pf::time::now();
  run_until(t0 + 3.95);
  EXPECT_TRUE(named("ResumePage")->active_self());
  EXPECT_EQ(fail().opened, 0);
  EXPECT_EQ(in_scene<pf::UiText>("CountDownTxt").text, "1");
  run_until(t0 + 4.05);
  EXPECT_FALSE(named("ResumePage")->active_self());
  EXPECT_FALSE(GameController::isResumePage);
  EXPECT_EQ(fail().opened, 1);
}

// A crash, the fail page's continue, and the continue within the count-down: the wreck goes
// whole, the new bike stands at the save point passed, and the new attempt can fail again.
TEST_F(LevelPagesInPlay, ContinuingRespawnsAtTheSavePointAndTheNextCrashFailsAgain) {
  RBike* first = RBike::obj.get();
  const pf::Vec3 at = first->transform().parent()->position();
  Ref<SceneObject> save = SceneObject::create("SavePointTrigger");
  save->transform().set_position(at + pf::Vec3{0, 0.5f, 0});
  save->add<pf::BoxCollider2D>(pf::Vec2{1, 5}).set_trigger(true);
  save->add<BikeTrigger>();
  first->body->wake_up();  // a bike at rest sleeps: one riding through is awake
  frames(3);
  ASSERT_TRUE(first->passed_save_point);
  Ref<SceneObject> wreck3d = first->bike3d_col, ragdoll = first->PhChar;

  first->Exploid();
  run_until(pf::time::now() + 1);
  ASSERT_EQ(fail().opened, 1);
  pf::test::LogTap log;
  in_scene<pf::UiButton>("ContinueButton").click();
  EXPECT_EQ(resume().opened, 1);
  run_until(pf::time::now() + 2);
  in_scene<pf::UiButton>("ResumeNowButton").click();
  frames(2);

  EXPECT_FALSE(wreck3d);
  EXPECT_FALSE(ragdoll);
  RBike* second = RBike::obj.get();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_NEAR(second->transform().parent()->position().x, save->transform().position().x, 1e-3);
  EXPECT_FALSE(named("LevelFailPage")->active_self());
  EXPECT_FALSE(named("ResumePage")->active_self());
  EXPECT_TRUE(log.contains("respawn at"));
  run_until(pf::time::now() + 4.2);
  EXPECT_EQ(fail().opened, 1);  // the ticks stopped: no late fail

  second->Exploid();
  run_until(pf::time::now() + 1);
  EXPECT_EQ(fail().opened, 2);
}

// The stars of this attempt reach the level-complete page; a replay counts again from 0.
TEST_F(LevelPagesInPlay, TheCompletePageShowsThisAttemptsStars) {
  run_until(8);
  ASSERT_GE(GameController::starsCollected, 1);  // the run-up's star, by one bike or the other
  auto& complete = in_scene<LevelComplte_Zorvak>("LevelCompletePage");
  complete.Open();
  EXPECT_EQ(complete.StarsText->text, "STARS: " + std::to_string(GameController::starsCollected));
  pause().Replay();
  frames(3);
  EXPECT_EQ(GameController::starsCollected, 0);
}

// The music button flips the run's flag, and a new scene's button shows and applies it.
TEST_F(LevelPagesInPlay, MuteButtonsKeepTheirFlagsAcrossSceneLoads) {
  pause().Open();
  in_scene<pf::UiButton>("SettingsButton").click();
  in_scene<pf::UiButton>("MusicButton").click();
  in_scene<pf::UiButton>("SoundsButton").click();
  EXPECT_TRUE(MuteMusic::IsMute);
  EXPECT_TRUE(SoundManager::ismutemusic);
  EXPECT_TRUE(SoundManager::ismutesound);
  pause().Replay();
  frames(3);
  ASSERT_EQ(pf::scene::active().name, "THEME3");
  EXPECT_FALSE(music_playing());  // the new scene's music obeys the flag
  pause().Open();
  in_scene<Settings_Zorvak>("SettingsPanel").Open();
  auto& music = in_scene<MuteMusic>("MusicButton");
  EXPECT_EQ(music.thisImage->sprite.get(), music.muteTex.get());
  EXPECT_TRUE(in_scene<MuteSounds>("SoundsButton").IsMute);

  in_scene<pf::UiButton>("MusicButton").click();
  EXPECT_FALSE(MuteMusic::IsMute);
  EXPECT_TRUE(music_playing());
  EXPECT_EQ(music.thisImage->sprite.get(), music.unMuteTex.get());
}

}  // namespace
