// The level's endings: which sequences of finish crossings and fail reports complete or fail a
// level, what a completion pays and when its page and effects appear.
#include <cmath>
#include <string>
#include <vector>

#include "content/sound/level_sound.hpp"
#include "content/start/service_object.hpp"
#include "menus/upgradepage.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "ride/game_effects_controler.hpp"
#include "ride/level_finish_trigger.hpp"
#include "ride/sound_manager.hpp"
#include "services/ad_manager.hpp"
#include "tests/ride/ride_fixture.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// A level without a bike: the controller, its pages and effects, a sound service and a finish
// line; the crossings are reported to the line as the engine would.
struct Level {
  // These point into components on scene objects; Level has no destructor, so clearing the objects
  // away is left to the engine's teardown.
  GameController* gc = nullptr;
  LevelComplte_Zorvak* complete = nullptr;
  LevelFail_Zorvak* fail = nullptr;
  ResumePage* resume = nullptr;
  SoundManager* sound = nullptr;
  LevelFinishTrigger* line = nullptr;
  // The two bikes are held by their colliders because that is what a trigger callback receives;
  // the body is reached through the collider object's parent.
  pf::BoxCollider2D* player = nullptr;
  pf::BoxCollider2D* opponent = nullptr;

  // Tests set the selected level and any stale static state before building this, then step one
  // frame before the first crossing so the controller has started.
  Level() {
    // Both flags are static and outlive a test, so they are cleared before the sound service is
    // built; the jingle count depends on clips really playing.
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    sound = &content::build_level_sound();
    auto& fx = SceneObject::create("Effects")->add<GameEffectsControler>();
    fx.particleSystems = {pf::res::get_template("Effects/Confetti")};
    // Three entries give the three fireworks that the timing test expects, at 0, 0.5 and 1.0 s.
    for (int i = 0; i < 3; ++i)
      fx.EndParticleEffects.push_back(pf::res::get_template("Effects/Firework"));
    // Each page starts inactive, so nothing shows until the controller opens it, and the tests
    // read its `opened` count.
    auto page = [](const char* name) {
      Ref<SceneObject> o = SceneObject::create(name);
      o->set_active(false);
      return o;
    };
    complete = &page("Complete")->add<LevelComplte_Zorvak>();
    fail = &page("Fail")->add<LevelFail_Zorvak>();
    resume = &page("Resume")->add<ResumePage>();
    gc = &SceneObject::create("Controller")->add<GameController>();
    gc->lvlCompleteScriptRef = complete;
    gc->_levelfailpage = fail;
    gc->_resumepage = resume;
    Ref<SceneObject> finish = SceneObject::create("Finish");
    // Effect positions are expected relative to this point: confetti at (97, 4) is 3 left and 3
    // down, the first firework at (97, 1) is 3 left and 6 down.
    finish->transform().set_position({100, 7, 0});
    line = &finish->add<LevelFinishTrigger>();
    // Apart from the root's name, the hull's tag is the only difference between the two bikes.
    player = &bike_body("Player", "Untagged");
    opponent = &bike_body("Opponent", "Opponent");
  }

  // The body sits on the root and the collider on a child, so code that wants to brake the bike
  // has to go up one level. Without gravity the bike stays put while frames run.
  static pf::BoxCollider2D& bike_body(const char* name, const char* tag) {
    Ref<SceneObject> bike = SceneObject::create(name);
    bike->add<pf::Body2D>().set_gravity_scale(0);
    Ref<SceneObject> hull = SceneObject::create("BikeCollisionBody", &bike->transform());
    hull->set_tag(tag);
    return hull->add<pf::BoxCollider2D>();
  }

  // Calls the line's callback directly, so a crossing takes effect at once and the bikes need not
  // be anywhere near the line.
  void cross(pf::Collider2D& who) { line->on_trigger_2d(pf::ContactPhase::Begin, who); }
  // Fail jingles that really played: clip 1 of the jingle list on its source, half a second
  // after it was asked for.
  int fail_jingles() const {
    using Kind = pf::AudioRecord::Kind;
    const std::string& source = sound->SORUCE1->object().name();
    const std::string& jingle = sound->source1clips.at(1)->name();
    int n = 0;
    // Negative means no request is waiting; a Play record without one is not counted.
    double asked_at = -1;
    for (const pf::AudioRecord& r : pf::audio::history()) {
      if (r.source != source || r.clip != jingle) continue;
      if (r.kind == Kind::PlayDelayed) asked_at = r.game_time_s;
      // The play may be off by one 60 Hz frame: asked for at 2.0 s, it counts between about 2.483
      // and 2.517 s.
      if (r.kind == Kind::Play && asked_at >= 0 &&
          std::abs(r.game_time_s - asked_at - 0.5) <= 1.0 / 60 + 1e-6) {
        ++n;
        // Clearing the request lets it account for one play at most.
        asked_at = -1;
      }
    }
    return n;
  }
};

enum class Act { PlayerCrosses, OpponentCrosses, FailReported };
// Times are seconds after the level's first frame, and steps are listed in time order because the
// test walks them as given.
struct Step {
  double at_s;
  Act act;
};

struct EndingCase {
  const char* name;
  std::vector<Step> steps;
  bool editor_line;
  // Page and jingle values are counts, not flags, so a page opened twice fails the case. The coins
  // are the whole balance at the end, which relies on each test starting from an empty one.
  int complete_pages, fail_pages, coins, fail_jingles;
};

// Level 1 is being played for the first time (it pays 500 and the first finish's 1000).
class LevelEndings : public ride_test::RideTest, public ::testing::WithParamInterface<EndingCase> {
 protected:
  // The fixture's constructor runs before the test body, so the level is chosen before the
  // controller exists.
  LevelEndings() { Missionselectionpage::Levelselectedbyuser = 1; }
};

TEST_P(LevelEndings, EndAsTheRulesSay) {
  const EndingCase& c = GetParam();
  Level level;
  level.line->isEditor = c.editor_line;
  frames(1);
  // Taken after the first frame, so a step at 0 already meets a started controller.
  const double t0 = pf::time::now();
  for (const Step& s : c.steps) {
    run_until(t0 + s.at_s);
    switch (s.act) {
      case Act::PlayerCrosses:
        level.cross(*level.player);
        break;
      case Act::OpponentCrosses:
        level.cross(*level.opponent);
        break;
      case Act::FailReported:
        // A static call that names no controller; it reaches whichever one has subscribed.
        GameController::NotifyLevelFail();
        break;
    }
  }
  // Long enough for the complete page, due 1.5 s after the crossing, and the jingle's half second
  // delay, with time left for an unwanted second opening to show.
  run_until(pf::time::now() + 3);
  EXPECT_EQ(level.complete->opened, c.complete_pages);
  EXPECT_EQ(level.fail->opened, c.fail_pages);
  EXPECT_EQ(Upgradepage::CheckCash(), c.coins);
  EXPECT_EQ(level.fail_jingles(), c.fail_jingles);
}

// A crash reports its fail 0.5 s after the crash; "crash at 0" is a report at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LevelEndings,
    ::testing::Values(EndingCase{"FinishThenCrash",
                                 {{0, Act::PlayerCrosses}, {1.5, Act::FailReported}},
                                 false,
                                 1,
                                 0,
                                 500 + 1000,
                                 0},
                      EndingCase{"CrashThenFinishWithinHalfASecond",
                                 {{0.3, Act::PlayerCrosses}, {0.5, Act::FailReported}},
                                 false,
                                 1,
                                 0,
                                 500 + 1000,
                                 0},
                      EndingCase{"FailPageOpenThenFinish",
                                 {{0, Act::FailReported}, {1, Act::PlayerCrosses}},
                                 false,
                                 1,
                                 1,
                                 500 + 1000,
                                 1},
                      EndingCase{"OpponentFirst", {{0, Act::OpponentCrosses}}, false, 0, 1, 0, 1},
                      EndingCase{"OpponentAfterThePlayer",
                                 {{0, Act::PlayerCrosses}, {0.2, Act::OpponentCrosses}},
                                 false,
                                 1,
                                 0,
                                 500 + 1000,
                                 0},
                      EndingCase{"PlayerCrossesTwice",
                                 {{0, Act::PlayerCrosses}, {2, Act::PlayerCrosses}},
                                 false,
                                 1,
                                 0,
                                 500 + 1000,
                                 0},
                      EndingCase{"EditorLineIgnoresAll",
                                 {{0, Act::OpponentCrosses}, {1, Act::PlayerCrosses}},
                                 true,
                                 0,
                                 0,
                                 0,
                                 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RewardCase {
  int level, coins, first_finish_coins;
};

class LevelRewards : public ride_test::RideTest,
                     public ::testing::WithParamInterface<RewardCase> {};

TEST_P(LevelRewards, PaysTheTableEntryAndNothingOutsideIt) {
  // Tapped before the level is built, so a message logged during its start is caught too.
  pf::test::LogTap log;
  Missionselectionpage::Levelselectedbyuser = GetParam().level;
  Level level;
  frames(1);
  level.cross(*level.player);
  frames(1);
  // The balance holds both payments: level 20 gives 10000 + 2500 = 12500, while levels 0 and 31
  // leave it at 0.
  EXPECT_EQ(Upgradepage::CheckCash(), GetParam().coins + GetParam().first_finish_coins);
  EXPECT_EQ(level.gc->LvlScore, GetParam().coins);
  EXPECT_EQ(level.gc->FirstFinishCoins, GetParam().first_finish_coins);
  // Checks both directions: the message must appear for a level without a reward and must be
  // absent for one that pays.
  EXPECT_EQ(log.contains("has no coin reward"), GetParam().coins == 0);
}

// Levels 1 and 30 pay while their neighbours 0 and 31 do not, which pins both ends of the table.
INSTANTIATE_TEST_SUITE_P(Levels, LevelRewards,
                         ::testing::Values(RewardCase{1, 500, 1000}, RewardCase{20, 10000, 2500},
                                           RewardCase{30, 15500, 2500}, RewardCase{31, 0, 0},
                                           RewardCase{0, 0, 0}));

using LevelRules = ride_test::RideTest;

// Watches the celebration effects appear.
struct Seen {
  std::string name;
  double at_s;
  pf::Vec3 where;
};

TEST_F(LevelRules, CompletePageAfterOneAndAHalfSecondsAndEffectsHalfASecondApart) {
  Level level;
  frames(1);
  const double t0 = pf::time::now();
  level.cross(*level.player);
  // The flag is set within the crossing call itself, before another frame runs.
  EXPECT_TRUE(GameController::isLevelCompleted);
  std::vector<Seen> seen;
  double page_at = -1;
  // An effect is recognised by its name and position, not its pointer, so one that stays in place
  // is recorded once however many frames it lives. One that moved would be recorded again.
  auto look = [&] {
    for (const char* name : {"Confetti(Clone)", "Firework(Clone)"})
      for (SceneObject* o : engine.live_objects())
        if (o->name() == name && o->active_in_hierarchy()) {
          bool known = false;
          for (auto& s : seen) known |= s.where == o->transform().position() && s.name == name;
          if (!known) seen.push_back({name, pf::time::now() - t0, o->transform().position()});
        }
    if (page_at < 0 && level.complete->opened) page_at = pf::time::now() - t0;
  };
  // Looking before the first step catches the effects spawned by the crossing itself, at time 0.
  look();
  while (pf::time::now() - t0 < 2.5) {
    engine.step_frame();
    look();
  }
  EXPECT_NEAR(page_at, 1.5, 1.0 / 60 + 1e-6);
  // Stops the test here on a wrong count, since the loop below indexes four entries. Watching for
  // 2.5 s would also reveal an extra firework at 1.5 s.
  ASSERT_EQ(seen.size(), 4u);
  // Confetti comes first because the scan goes through the names in that order, which settles the
  // order of effects that appear in the same frame.
  const Seen expected[] = {{"Confetti(Clone)", 0, {97, 4, 0}},
                           {"Firework(Clone)", 0, {97, 1, 0}},
                           {"Firework(Clone)", 0.5, {98.5f, 1, 0}},
                           {"Firework(Clone)", 1.0, {100, 1, 0}}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].name, expected[i].name) << i;
    EXPECT_NEAR(seen[i].at_s, expected[i].at_s, 1.0 / 60 + 1e-6) << i;
    EXPECT_EQ(seen[i].where, expected[i].where) << i;
  }
  // The line brakes the player's bike.
  EXPECT_EQ(level.player->object().parent()->get<pf::Body2D>()->linear_drag(), 100);
}

TEST_F(LevelRules, StartReportsLevelOneAndResetsTheLevelState) {
  // Built before the level because the controller's start reports to the ad manager, which is read
  // through its instance below.
  content::build_service_object({.menu_load = false});
  // Level 7 and the stale flags and save point below differ from what is expected, so the checks
  // can't pass on leftover values.
  Missionselectionpage::Levelselectedbyuser = 7;
  GameController::isLevelCompleted = GameController::isLevelFail = true;
  GameController::savepoint = {5, 5, 0};
  Level level;
  Ref<SceneObject> loading_page = SceneObject::create("Loading");
  // Assigned before the first frame, as it is the controller's start that hides it.
  level.gc->LoadingPage = loading_page;
  frames(1);
  EXPECT_EQ(GameController::Instance.get(), level.gc);
  EXPECT_FALSE(GameController::isLevelCompleted);
  EXPECT_FALSE(GameController::isLevelFail);
  EXPECT_EQ(GameController::savepoint, GameController::k_no_savepoint);
  EXPECT_FALSE(loading_page->active_self());
  // Every level starts as level 1 to the ad policy and to analytics.
  EXPECT_EQ(AdManager::instance->CurrentPageType, PageType::InGame);
  EXPECT_EQ(AdManager::instance->CurrentLvlNo, 1);
  const auto& events = engine.system<pf::Analytics>().recorded();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].status, pf::Progression::Start);
  EXPECT_EQ(events[0].name, "Level_1");
}

class CountingPiece : public pf::Copyable<CountingPiece, Dynamicelements> {
 public:
  int resets = 0;
  void Reset() override { ++resets; }
};

TEST_F(LevelRules, ResumePageOpensOnceButPiecesResetEveryTime) {
  Level level;
  auto& a = SceneObject::create("A")->add<CountingPiece>();
  Ref<SceneObject> gone = SceneObject::create("B");
  // The second piece's object is destroyed below while its entry stays in the list, so both resets
  // have to get past a piece that is gone.
  level.gc->Alldynamicelements = {&a, &gone->add<CountingPiece>()};
  frames(1);
  SceneObject::destroy(*gone);
  frames(1);
  level.gc->ShowResumePage();
  level.gc->ShowResumePage();
  // The second call finds the page already open and leaves its count at 1, yet it still resets the
  // surviving piece, giving 2.
  EXPECT_EQ(level.resume->opened, 1);
  EXPECT_EQ(a.resets, 2);
}

TEST_F(LevelRules, AControllerThatIsGoneHearsNothing) {
  {
    // A run that ends with its level still up: teardown runs no callbacks, so the controller
    // never unsubscribes and only its weak handle keeps the event from calling it.
    pf::test::TempDir dir;
    pf::Engine run(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
    content::register_all();
    Level level;
    // One frame lets the controller start and subscribe; without it there would be no stale
    // subscription to test.
    run.step_frame();
  }
  // The inner engine and its controller are gone by now, so these notices must pay nothing and
  // leave both flags unset.
  GameController::NotifyLevelComplete({0, 0, 0});
  GameController::NotifyLevelFail();
  frames(2);
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  EXPECT_FALSE(GameController::isLevelFail);
  EXPECT_FALSE(GameController::isLevelCompleted);
}

}  // namespace
