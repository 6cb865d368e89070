// The trial triggers met through real contacts: the rider's trigger body (level end, finish,
// crash, the tutorial hand-off), the bike body's track triggers, the wheel's booster, dynamite
// and save points, the save points a level start forgets, and the tunnelling guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/loading.hpp"
#include "platform/core/resources.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/ui/screen_elements.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/crashsetup.hpp"
#include "trial/dont_go_through_things.hpp"
#include "trial/leveltarget.hpp"
#include "trial/tire_cam_switch.hpp"
#include "trial/triggercheck.hpp"
#include "trial/tutorial_check.hpp"

namespace trial_test {
namespace {

class TrialTriggerTest : public TrialTest {
 protected:
  // A trigger volume of that name and tag laid over the named part of the bike; the contact
  // begins at the next physics step.
  pf::SceneObject& put_on(const char* part, const char* name, const char* tag = "Untagged") {
    pf::Ref<pf::SceneObject> at = pf::SceneObject::find(part);
    EXPECT_TRUE(at) << part;
    pf::Ref<pf::SceneObject> o = pf::SceneObject::create(name);
    o->set_tag(tag);
    o->transform().set_position(at->transform().position());
    o->add<pf::BoxCollider3D>(pf::Vec3{0.2f, 0.2f, 0.2f}).set_trigger(true);
    frames(3);
    return *o;
  }
  bool rider_trigger_on() {
    return pf::SceneObject::find("body trigger")->get<pf::BoxCollider3D>()->enabled();
  }
};

TEST_F(TrialTriggerTest, RiderCrashesOnAnythingButItsExemptions) {
  struct Case {
    const char* name;
    const char* tag;
    bool crashes;
  };
  for (const Case& c : {Case{"rock", "Untagged", true}, Case{"Crash", "Untagged", true},
                        Case{"coin", "Coin", false}, Case{"box", "Inventory", false},
                        Case{"save", "Savepoint1", false}, Case{"Savepoint1", "Untagged", false},
                        Case{"Head001", "Untagged", false}, Case{"RightArm001", "Untagged", false},
                        Case{"Boost", "Untagged", true}}) {
    SCOPED_TRACE(c.name);
    trial::reset_run_state();
    ride(flat());
    put_on("body trigger", c.name, c.tag);
    EXPECT_EQ(static_cast<bool>(Motorcycle_Controller::crash), c.crashes);
    EXPECT_EQ(Leveltarget::count, c.crashes ? 1 : 0);  // a crash is a help step too
  }
}

TEST_F(TrialTriggerTest, LevelEndCompletesAndHidesTheControlsThreeSecondsLater) {
  ride(flat());
  put_on("body trigger", "LevelComplete_End");
  EXPECT_TRUE(BodyTriggerCs::Islevelcompleted);
  EXPECT_TRUE(BodyTriggerCs::EditorlevelComplete);
  EXPECT_FALSE(Motorcycle_Controller::crash);
  const auto* accel = pf::SceneObject::find("Accel")->get<pf::ScreenTexture>();
  run_more(2.8);
  EXPECT_TRUE(accel->enabled());
  run_more(0.3);
  EXPECT_FALSE(accel->enabled());
  // From now on nothing the rider meets crashes it.
  put_on("body trigger", "rock");
  EXPECT_FALSE(Motorcycle_Controller::crash);
}

TEST_F(TrialTriggerTest, TheNextLevelOfTheRunCrashesAgainAfterALevelEnd) {
  ride(flat());
  put_on("body trigger", "LevelComplete_End");
  ASSERT_TRUE(BodyTriggerCs::EditorlevelComplete);
  ride(flat(), "NEXTLEVEL");
  put_on("body trigger", "rock");
  EXPECT_TRUE(Motorcycle_Controller::crash);
}

TEST_F(TrialTriggerTest, UserLevelEndIsNeverAlsoACrash) {
  ride(flat(), "LEVEL_USERS");
  put_on("body trigger", "LevelComplete_End1");
  EXPECT_TRUE(BodyTriggerCs::UserCreatedLevelComple);
  EXPECT_FALSE(BodyTriggerCs::EditorlevelComplete);
  EXPECT_FALSE(Motorcycle_Controller::crash);
  put_on("body trigger", "rock");  // later contacts still count
  EXPECT_TRUE(Motorcycle_Controller::crash);
}

TEST_F(TrialTriggerTest, FinishStopsTheControlsUnlessACrashCameFirst) {
  ride(flat());
  put_on("body trigger", "line", "Finish");
  EXPECT_TRUE(BodyTriggerCs::finish);
  EXPECT_FALSE(Motorcycle_Controller::isControllable);
  EXPECT_FALSE(Motorcycle_Controller::crash);

  trial::reset_run_state();
  ride(flat());
  Motorcycle_Controller::crash = true;
  put_on("body trigger", "line", "Finish");
  EXPECT_FALSE(BodyTriggerCs::finish);
  put_on("body", "line2", "Finish");  // the bike body's finish is blocked as well
  EXPECT_TRUE(rider_trigger_on());
}

TEST_F(TrialTriggerTest, TutorialCompletionButtonHandsBackToTheEditor) {
  content::TrialLevel level = flat();
  pf::scene::add("TutorialScene", [level] {
    content::build_trial_level("TutorialScene", level);
    pf::Ref<pf::SceneObject> yes = pf::SceneObject::create("createlvlyes");
    yes->transform().set_position({0.5f, 0.5f, 1});
    yes->add<pf::ScreenTexture>().inset = {0, 0, 100, 100};
  });
  pf::scene::load("TutorialScene");
  frames(3);
  TutorialCheck::inTutorialMoode = true;
  BodyTriggerCs::EditorlevelComplete = true;
  auto& in = engine.system<pf::Input>();
  in.touch_down(0, {690, 410});
  frames(1);
  in.touch_up(0);
  frames(1);
  EXPECT_FALSE(TutorialCheck::inTutorialMoode);
  EXPECT_FALSE(BodyTriggerCs::EditorlevelComplete);
  EXPECT_EQ(loading::levelname, "LevelEditor");
}

TEST_F(TrialTriggerTest, BikeBodyTriggers) {
  ride(flat());
  // A time-scale volume puts the time scale back to 1 at once and again 2 s later.
  engine.set_time_scale(0.3f);
  put_on("body", "slow", "Trigger");
  EXPECT_EQ(engine.time_scale(), 1);
  engine.set_time_scale(0.5f);
  run_more(2.1);
  EXPECT_EQ(engine.time_scale(), 1);
  // A save point is remembered by its position.
  pf::SceneObject& save = put_on("body", "Savepoint1", "Savepoint1");
  EXPECT_EQ(triggercheck::savepos, save.transform().position());
  // The boost card is due.
  put_on("body", "Boost");
  EXPECT_TRUE(Leveltarget::isboost);
  // The finish takes the rider's crash tests away.
  put_on("body", "Finishline", "Finish");
  EXPECT_FALSE(rider_trigger_on());
}

TEST_F(TrialTriggerTest, HelpFinishFadesOutAndStartsTheHelpLevelASecondLater) {
  pf::test::LogTap log;
  ride(flat());
  pf::Ref<pf::SceneObject> alpha = pf::SceneObject::find("Alpha");
  put_on("body", "Helpfinish", "Helpfinish");
  EXPECT_TRUE(Leveltarget::isreset);
  EXPECT_EQ(pf::SceneObject::find("Controls")->transform().position().x, 10);
  run_more(0.8);
  EXPECT_NEAR(alpha->get<pf::ScreenTexture>()->color.a, 1, 1e-3);
  EXPECT_EQ(pf::scene::active().name, "TRIALTEST");
  run_more(0.3);
  EXPECT_EQ(pf::scene::active().name, "LEVEL1");
}

TEST_F(TrialTriggerTest, BoosterPushesTheBikeForOneSecond) {
  content::TrialLevel level = flat(400);
  ride(level);
  hold("Accel", true);
  run_more(2);
  hold("Accel", false);
  const float before = frame().velocity().x;
  put_on("rear wheel", "Booster");
  EXPECT_TRUE(tireCamSwitch::boosterEnable);
  run_more(0.9);
  EXPECT_TRUE(tireCamSwitch::boosterEnable);
  EXPECT_GT(frame().velocity().x, before + 5);  // 1500 N on a bike of about 120 kg
  run_more(0.2);
  EXPECT_FALSE(tireCamSwitch::boosterEnable);
}

TEST_F(TrialTriggerTest, DynamiteBlowsTheBikeUpAndCrashesTheRider) {
  ride(flat());
  put_on("rear wheel", "Dynamite");
  EXPECT_TRUE(tireCamSwitch::bombblasted);
  EXPECT_TRUE(Motorcycle_Controller::crashed);
  EXPECT_TRUE(pf::SceneObject::find("Explosion")->get<pf::ParticleSystem>()->playing());
  run_more(0.9);
  EXPECT_LT(frame().velocity().x, -0.5f);  // thrown back
  run_more(0.2);
  EXPECT_FALSE(tireCamSwitch::bombblasted);
}

// The respawn of the editor-built scenes takes the last save point of the same level only.
TEST_F(TrialTriggerTest, ASavePointOfAnEarlierLevelIsForgotten) {
  pf::res::add_template("modified_oxt5_3_orgnew", []() -> pf::SceneObject& {
    return *pf::SceneObject::create("modified_oxt5_3_orgnew");
  });
  content::TrialLevel level = flat();
  pf::scene::add("SAVED", [level] {
    content::build_trial_level("SAVED", level);
    pf::SceneObject::create("Crashsetup")->add<Crashsetup>();
  });
  ride(flat());
  put_on("rear wheel", "savePoint");
  EXPECT_TRUE(tireCamSwitch::savedPoint);
  pf::scene::load("SAVED");
  frames(3);
  EXPECT_FALSE(tireCamSwitch::savedPoint);
  Crashsetup::mee->resetBikea();
  run_more(0.2);
  pf::Ref<pf::SceneObject> bike = pf::SceneObject::find("modified_oxt5_3_orgnew(Clone)");
  ASSERT_TRUE(bike);
  EXPECT_EQ(bike->transform().position(),
            pf::SceneObject::find("Playerpos")->transform().position());
  // A save point passed in this level counts.
  put_on("rear wheel", "savePoint");
  const pf::Vec3 saved = tireCamSwitch::bikeposNew;
  Crashsetup::mee->resetBikea();
  run_more(0.2);
  EXPECT_EQ(pf::SceneObject::find("modified_oxt5_3_orgnew(Clone)")->transform().position(), saved);
}

// ---- Tunnelling guard

TEST(TunnellingGuard, PlacesInFrontOfTheHitAndNeverBehindThePreviousPosition) {
  struct Case {
    float hit, extent, expected_x;
  };
  for (const Case& c : {Case{2, 0.45f, 1.55f}, Case{0.1f, 0.45f, 0}, Case{0.45f, 0.45f, 0}}) {
    const pf::Vec3 p = DontGoThroughThings::placed({0, 0, 0}, {3, 0, 0}, c.hit, c.extent);
    EXPECT_NEAR(p.x, c.expected_x, 1e-5) << c.hit;
  }
}

// Where the ball is after the guard's step and before the world moves it.
class StepPositions : public pf::Copyable<StepPositions> {
 public:
  std::vector<float> x;
  void on_physics_step() override { x.push_back(object().get<pf::Body3D>()->position().x); }
};

class GuardTest : public pf::test::TestWorld {
 protected:
  // A 0.5 m ball shot at 150 m/s (3 m a step) toward a 5 cm wall at x 10. Returns where it ends
  // and, in `steps`, where each step left it before the world moved it.
  float shoot(bool guarded, std::vector<float>* steps = nullptr) {
    pf::Ref<pf::SceneObject> wall = pf::SceneObject::create("wall");
    wall->set_layer(3);
    wall->transform().set_position({10, 0, 0});
    wall->add<pf::BoxCollider3D>(pf::Vec3{0.05f, 4, 4});
    pf::Ref<pf::SceneObject> ball = pf::SceneObject::create("ball");
    ball->add<pf::SphereCollider3D>(0.25f);
    auto& body = ball->add<pf::Body3D>();
    body.set_gravity(false);
    body.set_velocity({150, 0, 0});
    if (guarded) ball->add<DontGoThroughThings>().layerMask = 1u << 3;
    auto& seen = ball->add<StepPositions>();
    frames(20);
    const float x = body.position().x;
    if (steps) *steps = seen.x;
    pf::SceneObject::destroy(*wall);
    pf::SceneObject::destroy(*ball);
    frames(1);
    return x;
  }
};

TEST_F(GuardTest, AFastBodyNeverPassesAThinWall) {
  EXPECT_GT(shoot(false), 10);  // without the guard it tunnels through
  std::vector<float> steps;
  EXPECT_LT(shoot(true, &steps), 10);
  // Put back just in front of the wall (its skin short of it), never behind where it was.
  const auto back =
      std::find_if(steps.begin(), steps.end(), [](float x) { return x < 9.99f && x > 9.5f; });
  ASSERT_NE(back, steps.end());
  EXPECT_NEAR(*back, 9.975f - 0.25f * 0.9f, 1e-3);
  for (size_t i = 1; i < steps.size() && steps[i - 1] < 9; ++i) EXPECT_GE(steps[i], steps[i - 1]);
}

}  // namespace
}  // namespace trial_test
