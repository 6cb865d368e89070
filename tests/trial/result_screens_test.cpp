// The won and failed screens: the won screen's sums and coin credit, its 3 s press gate and what
// a win leaves for the next start; the failed screen's 1 s gate, its ray-picked buttons and their
// pop, and its one sound source.
#include <gtest/gtest.h>
#include <climits>

#include <string>

#include "menus/player_pref_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/named_targets.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/screen_elements.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/gamewin.hpp"
#include "trial/introcam.hpp"
#include "trial/levelfail.hpp"
#include "trial/leveltarget.hpp"
#include "trial/triggercheck.hpp"

namespace trial_test {
namespace {

TEST(WonScreenSums, TotalsAndHalfTheTotalAsCredit) {
  struct Case {
    int level, flips;
    const char* bonus_text;
    int total, credit;
  };
  for (const Case& c :
       {Case{1500, 250, "0", 4000, 2000}, Case{1751, 0, "", 1751, 875},
        Case{500, 0, "3000", 3500, 1750}, Case{1, 0, "  1000 pts", 1001, 500},
        Case{200, 10, "lots", 300, 150},
        // A scene's numbers never wrap round into a negative credit.
        Case{INT_MAX, 1, "2000000000", INT_MAX, INT_MAX / 2}, Case{-9000, 0, "0", -9000, 0}}) {
    SCOPED_TRACE(c.bonus_text);
    const Gamewin::Totals t = Gamewin::totals(c.level, c.flips, c.bonus_text);
    EXPECT_EQ(t.total, c.total);
    EXPECT_EQ(t.credit, c.credit);
  }
  EXPECT_EQ(Gamewin::time_bonus(30, 40), 3000);
  EXPECT_EQ(Gamewin::time_bonus(-40, 40), 3000);
  EXPECT_EQ(Gamewin::time_bonus(41, 40), 1000);
}

class ResultScreenTest : public TrialTest {
 protected:
  pf::Vec2 at(const char* element) {
    const auto px = pf::ui::element_center(element);
    EXPECT_TRUE(px) << element;
    return px.value_or(pf::Vec2{});
  }
  pf::ScreenText* text(const char* name) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
    return o ? o->get<pf::ScreenText>() : nullptr;
  }
  // Reaches the level end as the rider; the won screen comes up 2 s later.
  void win() {
    pf::Ref<pf::SceneObject> rider = pf::SceneObject::find("body trigger");
    pf::Ref<pf::SceneObject> end = pf::SceneObject::create("LevelComplete_End");
    end->transform().set_position(rider->transform().position());
    end->add<pf::BoxCollider3D>(pf::Vec3{0.2f, 0.2f, 0.2f}).set_trigger(true);
    run_more(2.1);
  }
};

TEST_F(ResultScreenTest, AWinShowsTheSumsPaysHalfAndReadiesTheNextIntro) {
  pf::store::set_int(gameEnum::Earnedcash, 100);
  content::TrialLevel level = flat();
  level.score = 1500;
  ride(level);
  Motorcycle_Controller::score = 250;  // a back flip and a front flip
  triggercheck::savepos = {40, 0, 0};
  win();
  ASSERT_TRUE(pf::SceneObject::find_of_type<Gamewin>());
  EXPECT_EQ(text("Scorelevel")->text, "1500");
  EXPECT_EQ(text("Flipsscore")->text, "2500");
  const int bonus = std::stoi(text("Timebonus")->text);
  EXPECT_EQ(bonus, 1000);  // the countdown's rest (about 58 s) is above the target time (0)
  EXPECT_EQ(text("Totallevelscore")->text, "5000");
  EXPECT_EQ(pf::store::get_int(gameEnum::Earnedcash), 2600);
  EXPECT_EQ(text("Cash")->text, "2600");
  EXPECT_EQ(triggercheck::savepos, pf::Vec3{});
  EXPECT_TRUE(Leveltarget::isreset);
  EXPECT_EQ(content::trial_report(), "trial TRIALTEST: won\nscore: 5000");
}

TEST_F(ResultScreenTest, AWinOnTopOfAHugeStoredCashHoldsItAtTheTop) {
  pf::store::set_int(gameEnum::Earnedcash, INT_MAX - 10);
  content::TrialLevel level = flat();
  level.score = 1500;
  ride(level);
  win();
  ASSERT_TRUE(pf::SceneObject::find_of_type<Gamewin>());
  EXPECT_EQ(pf::store::get_int(gameEnum::Earnedcash), INT_MAX);
}

TEST_F(ResultScreenTest, WonScreenAnswersPressesFromThreeSecondsOn) {
  ride(flat());
  win();
  run_more(2.5);  // Home is in by now
  tap(at("Home"));
  EXPECT_EQ(pf::scene::active().name, "TRIALTEST");
  run_more(0.6);
  tap(at("Replay"));  // marks a reset, which the reloaded level's camera takes
  EXPECT_EQ(pf::scene::active().name, "TRIALTEST");
  EXPECT_FALSE(pf::SceneObject::find_of_type<Gamewin>());  // a new ride
  win();
  run_more(3.1);
  tap(at("Home"));
  EXPECT_EQ(pf::scene::active().name, "Menu");
}

class FailedScreenTest : public ResultScreenTest {
 protected:
  void crash() {
    Motorcycle_Controller::crash = true;
    run_more(0.45);  // the failed screen is up
  }
  pf::Vec2 button(const char* name) {
    const auto px = pf::named_target_pixel(name);
    EXPECT_TRUE(px) << name;
    return px.value_or(pf::Vec2{});
  }
  Levelfail& screen() { return *Leveltarget::Levelfailobj->get<Levelfail>(); }
};

TEST_F(FailedScreenTest, ButtonsAnswerFromOneSecondOnAndPopWhenPicked) {
  ride(flat());
  crash();
  EXPECT_TRUE(screen().enabled());
  EXPECT_FALSE(pf::SceneObject::find("Failbg"));  // the dimming comes 0.5 s later
  run_more(0.55);
  EXPECT_TRUE(pf::SceneObject::find("Failbg"));
  tap(button("Moregames"));
  pf::Ref<pf::SceneObject> more = pf::SceneObject::find("Moregames");
  EXPECT_EQ(more->transform().local_scale().x, 1);  // too early
  run_more(0.5);
  tap(pf::Vec2{5, 5});  // nothing there
  tap(button("Moregames"));
  EXPECT_GT(more->transform().local_scale().x, 1.1f);  // popped
  run_more(0.4);
  EXPECT_NEAR(more->transform().local_scale().x, 1, 1e-3);
  EXPECT_EQ(pf::scene::active().name, "TRIALTEST");
}

TEST_F(FailedScreenTest, ReplayGoesThroughTheLevelFailPageAndFromTheSavePoint) {
  content::TrialLevel level = flat();
  level.saves = {{40, 0}};
  ride(level);
  triggercheck::savepos = {40, 0, 0};  // passed before the crash
  crash();
  run_more(1.1);
  tap(button("Levelreplay"));
  run_more(0.5);  // through the loading page
  EXPECT_EQ(pf::scene::active().name, "TRIALTEST");
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_NEAR(frame_position().x, 40, 1);  // the bike starts at the save point
  EXPECT_TRUE(Introcam::isskiped);
}

TEST_F(FailedScreenTest, HomeGoesToTheMenu) {
  ride(flat());
  crash();
  run_more(1.1);
  tap(button("Home"));
  run_more(0.5);
  EXPECT_EQ(pf::scene::active().name, "Menu");
}

TEST_F(FailedScreenTest, EveryShowingPlaysOnTheOneSoundSource) {
  ride(flat());
  crash();
  screen().set_enabled(false);
  screen().set_enabled(true);
  screen().set_enabled(false);
  screen().set_enabled(true);
  EXPECT_EQ(Leveltarget::Levelfailobj->get_all<pf::AudioSource>().size(), 1u);
  EXPECT_TRUE(Leveltarget::Levelfailobj->get<pf::AudioSource>()->is_playing());
  EXPECT_EQ(content::trial_report(), "trial TRIALTEST: failed\nscore: 0");
}

}  // namespace
}  // namespace trial_test
