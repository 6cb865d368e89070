// The trial cameras and the intro flight through loaded levels: the chase camera's view modes and
// its intro decision, the flight's Skip, replay and halt, and the 2D scenes' idle chase camera.
#include <gtest/gtest.h>

#include <string>

#include "content/run.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/screen_elements.hpp"
#include "ride/game_controller.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/camera.hpp"
#include "trial/introcam.hpp"
#include "trial/leveltarget.hpp"
#include "trial/smooth_follow_cs.hpp"
#include "trial/triggercheck.hpp"
#include "trial/wheelalignment.hpp"

namespace trial_test {
namespace {

class TrialCameraTest : public TrialTest {
 protected:
  // A flat level whose flight runs from x 60 back to the start at 30 m/s or so.
  static content::TrialLevel flown() {
    content::TrialLevel l = flat();
    l.intro = {{60, 5}, {30, 4}, {2, 3}};
    return l;
  }
  bool camera_on(const char* tag) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::find_with_tag(tag);
    return o && o->get<pf::Camera>()->enabled();
  }
  bool controls_shown() {
    return pf::SceneObject::find("Accel")->get<pf::ScreenTexture>()->enabled();
  }
  float cam2_x() { return pf::SceneObject::find("Cam2")->transform().position().x; }
  SmoothFollowCs& chase() { return *SmoothFollowCs::mee; }
};

TEST_F(TrialCameraTest, ChaseCameraTrailsTheFrameAndEasesIntoItsViewModes) {
  ride(flat());
  run_more(1);
  const pf::Vec3 bike = frame_position();
  const pf::Vec3 cam = pf::SceneObject::find("MainCamera")->transform().position();
  EXPECT_LT(cam.z, bike.z - 9);  // in front of the track, looking at the bike
  EXPECT_NEAR(pf::length(pf::Vec2{cam.x - bike.x, cam.z - bike.z}), chase().distance, 0.05f);
  struct Mode {
    bool long1, long2, long3;
    float distance_factor, angle;
  };
  const float start = chase().distance;
  for (const Mode& m : {Mode{true, false, false, 1.5f, 10}, Mode{false, true, false, 2.25f, 10},
                        Mode{false, false, true, 2.25f, 40}, Mode{false, false, false, 1, 20}}) {
    chase().Islongview = m.long1;
    chase().Islongview2 = m.long2;
    chase().Islongview3 = m.long3;
    run_more(20);
    EXPECT_NEAR(chase().distance, start * m.distance_factor, 0.01f);
    EXPECT_NEAR(SmoothFollowCs::angle, m.angle, 0.01f);
  }
}

TEST_F(TrialCameraTest, IntroPlaysUnlessTheLevelRestartsFromASavePoint) {
  struct Case {
    pf::Vec3 savepos;
    bool reset;
    const char* scene;
    bool skipped;
  };
  for (const Case& c :
       {Case{{}, false, "TRIALTEST", false}, Case{{40, 0, 0}, false, "TRIALTEST", true},
        Case{{40, 0, 0}, true, "TRIALTEST", false},
        Case{{40, 0, 0}, false, "LevelEditor", false}}) {
    SCOPED_TRACE(c.scene);
    trial::reset_run_state();
    triggercheck::savepos = c.savepos;
    Leveltarget::isreset = c.reset;
    ride(flown(), c.scene);
    EXPECT_EQ(Introcam::isskiped, c.skipped);
    EXPECT_FALSE(Leveltarget::isreset);
  }
}

TEST_F(TrialCameraTest, FlightHidesTheControlsAndSkipDoublesItsSpeedAndEndsIt) {
  ride(flown());
  run_more(0.5);
  EXPECT_FALSE(camera_on("MainCamera"));  // off 0.1 s in
  EXPECT_TRUE(camera_on("Cam2"));
  EXPECT_FALSE(controls_shown());
  EXPECT_FALSE(Introcam::nowstart);
  const float x = cam2_x();
  frames(6);
  const float per_frame = (x - cam2_x()) / 6;
  ASSERT_GT(per_frame, 0);
  const auto px = pf::ui::element_center("Skip");
  ASSERT_TRUE(px);
  auto& in = engine.system<pf::Input>();
  in.touch_down(0, *px);
  frames(1);  // the press counts at the end of this frame's flight step
  EXPECT_TRUE(Introcam::isskiped);
  EXPECT_FALSE(Introcam::nowstart);
  const float before = cam2_x();
  frames(1);
  EXPECT_NEAR(before - cam2_x(), 2 * per_frame, 0.05f);  // the last step flies at double speed
  EXPECT_TRUE(Introcam::nowstart);
  EXPECT_TRUE(camera_on("MainCamera"));
  EXPECT_FALSE(camera_on("Cam2"));
  EXPECT_TRUE(controls_shown());
  EXPECT_FALSE(pf::SceneObject::find("Skip")->get<pf::ScreenTexture>()->enabled());
  frames(1);
  EXPECT_FALSE(pf::SceneObject::find_of_type<Introcam>());  // gone
  in.touch_up(0);
}

TEST_F(TrialCameraTest, FlightEndsAtItsLastWaypointAndTheRideStarts) {
  ride(flown());
  run_more(5.5);
  EXPECT_FALSE(Introcam::nowstart);
  run_more(0.5);  // 58 m at 10 m/s
  EXPECT_TRUE(Introcam::nowstart);
  EXPECT_NEAR(cam2_x(), 2, 0.5f);  // it stopped at the last waypoint
  EXPECT_TRUE(camera_on("MainCamera"));
  EXPECT_TRUE(controls_shown());
  EXPECT_NEAR(Leveltarget::startTime, 5.8, 0.1);  // the countdown starts with the ride
}

TEST_F(TrialCameraTest, AReplayHasNoFlightAndKeepsTheMainCamera) {
  Leveltarget::skipIt = true;
  ride(flown());
  EXPECT_TRUE(Introcam::nowstart);
  EXPECT_FALSE(Leveltarget::skipIt);
  run_more(0.5);  // the switch-off due at 0.1 s went with the flight
  EXPECT_TRUE(camera_on("MainCamera"));
  EXPECT_TRUE(controls_shown());
}

// A flight left marked as skipped by an earlier level plays when this level has no save point,
// whichever of the flight's and the chase camera's first frames runs first.
TEST_F(TrialCameraTest, TheIntroDecisionDoesNotDependOnWhichFirstFrameRunsFirst) {
  for (const bool flight_first : {true, false}) {
    SCOPED_TRACE(flight_first);
    trial::reset_run_state();
    Introcam::isskiped = true;
    const std::string name = flight_first ? "ORDER1" : "ORDER2";
    pf::scene::add(name, [flight_first] {
      auto flight = [] {
        pf::Ref<pf::SceneObject> cam2 = pf::SceneObject::create("Cam2");
        cam2->set_tag("Cam2");
        cam2->add<pf::Camera>();
        auto& intro = cam2->add<Introcam>();
        for (float x : {0.0f, -50.0f}) {
          pf::Ref<pf::SceneObject> w = pf::SceneObject::create("w");
          w->transform().set_position({x, 0, 0});
          intro.waypoints.push_back(w);
        }
      };
      auto chase = [] {
        pf::Ref<pf::SceneObject> main = pf::SceneObject::create("MainCamera");
        main->set_tag("MainCamera");
        main->add<pf::Camera>();
        main->add<SmoothFollowCs>();
      };
      if (flight_first) flight();
      chase();
      if (!flight_first) flight();
    });
    pf::scene::load(name);
    frames(3);
    EXPECT_FALSE(Introcam::isskiped);
    EXPECT_FALSE(Introcam::nowstart);  // flying
  }
}

TEST_F(TrialCameraTest, InA2DLevelTheChaseCameraIdlesButStillClearsTheLevelEnd) {
  pf::Ref<pf::SceneObject> cam;
  pf::scene::add("CHASE2D", [&] {
    pf::SceneObject::create("GameController")->add<GameController>();
    cam = pf::SceneObject::create("cam");
    cam->add<SmoothFollowCs>().player = pf::SceneObject::create("target");
  });
  GameController::isLevelCompleted = true;
  pf::scene::load("CHASE2D");
  frames(3);
  EXPECT_FALSE(GameController::isLevelCompleted);
  EXPECT_EQ(cam->transform().position(), (pf::Vec3{0, 0, 0}));
}

// A 2D level's controller and bike are gone once a trial level loads after it.
TEST_F(TrialCameraTest, AfterA2DLevelTheTrialChaseCameraFollows) {
  content::RunOptions run;
  run.level = 1;
  std::string error;
  ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
  frames(10);
  ASSERT_TRUE(GameController::Instance);
  ride(flat());
  run_more(1);
  EXPECT_LT(pf::SceneObject::find("MainCamera")->transform().position().z, -5);
}

TEST_F(TrialCameraTest, DriftingCameraEasesTowardItsAnchorAndTheViewingSpot) {
  pf::Ref<pf::SceneObject> player = pf::SceneObject::create("player");
  player->transform().set_position({10, 0, 0});
  pf::Ref<pf::SceneObject> o = pf::SceneObject::create("drift");
  auto& c = o->add<camera>();
  c.player = player;
  c.relCameraPos = {0, 2, -10};
  c.relcampos = {100, 0, 0};
  c.notInAirPos = {-100, 0, 0};
  c.smooth = 0;  // the anchor's pull alone
  wheelalignment::isair = true;
  run_more(1);
  EXPECT_GT(o->transform().position().x, 20);
  wheelalignment::isair = false;
  run_more(2);
  EXPECT_LT(o->transform().position().x, 0);
  c.smooth = 3;  // the viewing spot pulls six times as hard as the anchor
  run_more(5);
  EXPECT_LT(pf::length(o->transform().position() - pf::Vec3{10, 2, -10}), 20);
  // It looks at the player.
  const pf::Vec3 to_player =
      pf::normalized(player->transform().position() - o->transform().position());
  EXPECT_GT(pf::dot(o->transform().forward(), to_player), 0.95f);
}

}  // namespace
}  // namespace trial_test
