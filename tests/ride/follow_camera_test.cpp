// The chase camera: its follow speed, the view table, the heading's shorter arc, and finding a
// bike that comes late or comes back after a respawn.
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "ride/camfollow.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// A bike body floating at `x` with a fixed velocity: nothing drives it (it has no wheels).
RBike& floating_bike(float x, pf::Vec2 velocity) {
  Ref<SceneObject> root = SceneObject::create("BikeRoot");
  Ref<SceneObject> o = SceneObject::create("Bike", &root->transform());
  o->transform().set_position({x, 2, 0});
  auto& body = o->add<pf::Body2D>();
  body.set_gravity_scale(0);
  body.set_velocity(velocity);
  return o->add<RBike>();
}

class FollowCamera : public ride_test::RideTest {
 protected:
  Camfollow& camera() {
    Ref<SceneObject> o = SceneObject::create("Main Camera");
    return o->add<Camfollow>();
  }
};

struct SpeedCase {
  const char* name;
  bool respawn;      // a save point is set, as after a continue
  double at_s;       // when Camspeed is read
  float bike_speed;  // m/s
  float camspeed;    // per second
};

class CamSpeed : public FollowCamera, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CamSpeed, FollowsAsFastAsTheRulesSay) {
  const SpeedCase& c = GetParam();
  if (c.respawn) GameController::savepoint = {40, 0.5f, 0};
  floating_bike(0, {c.bike_speed, 0});
  Camfollow& cam = camera();
  run_until(c.at_s);
  EXPECT_NEAR(cam.Camspeed, c.camspeed, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, CamSpeed,
                         ::testing::Values(SpeedCase{"IntroAtRest", false, 1, 0, 5},
                                           SpeedCase{"IntroMovingStillFive", false, 1, 4, 5},
                                           SpeedCase{"IntroAfterARespawn", true, 1, 0, 10},
                                           SpeedCase{"AfterTheIntroAtFour", false, 4.5, 4, 20},
                                           SpeedCase{"AfterTheIntroAtRest", false, 4.5, 0, 5},
                                           SpeedCase{"AfterTheIntroSlow", false, 4.5, 0.5f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ViewCase {
  const char* name;
  bool longview, frontview;
  float distance, height, forward;  // targets
  float rate_distance, rate_height, rate_forward;
};

class ViewTable : public FollowCamera, public ::testing::WithParamInterface<ViewCase> {};

// One frame after the intro each value has moved rate x frame time of the way to its target.
TEST_P(ViewTable, EasesEachValueTowardItsTarget) {
  const ViewCase& c = GetParam();
  floating_bike(0, {});
  Camfollow& cam = camera();
  run_until(4.5);
  ASSERT_FALSE(cam.IsIntro);
  cam.Islongview = c.longview;
  cam.IsFrontview = c.frontview;
  cam.distance = 20, cam.height = 10, cam.Forwardvalue = -10;
  frames(1);
  const float dt = 1.0f / 60;
  EXPECT_NEAR(cam.distance, 20 + (c.distance - 20) * c.rate_distance * dt, 1e-3);
  EXPECT_NEAR(cam.height, 10 + (c.height - 10) * c.rate_height * dt, 1e-3);
  EXPECT_NEAR(cam.Forwardvalue, -10 + (c.forward + 10) * c.rate_forward * dt, 1e-3);
  run_until(pf::time::now() + 5);
  EXPECT_NEAR(cam.distance, c.distance, 0.01);
  EXPECT_NEAR(cam.Forwardvalue, c.forward, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewTable,
                         ::testing::Values(ViewCase{"Long", true, false, 8, 0, 1, 2, 3, 2},
                                           ViewCase{"LongWinsOverFront", true, true, 8, 0, 1, 2, 3,
                                                    2},
                                           ViewCase{"Front", false, true, 7, 0, 4, 5, 5, 5},
                                           ViewCase{"Normal", false, false, 3, 0, 0, 2, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowCamera, TheIntroFramesFromAfarForFourSeconds) {
  RBike& bike = floating_bike(10, {});
  Camfollow& cam = camera();
  frames(1);
  EXPECT_TRUE(cam.IsIntro);
  EXPECT_EQ(cam.distance, 15);
  EXPECT_EQ(cam.height, 3);
  EXPECT_EQ(cam.Forwardvalue, 3);
  run_until(3.9);
  EXPECT_TRUE(cam.IsIntro);
  run_until(4.1);
  EXPECT_FALSE(cam.IsIntro);
  // Closed in on 15 m behind along the 20 degree heading, 3 m above and 3 m along x.
  const pf::Vec3 d = cam.transform().position() - bike.transform().position();
  EXPECT_NEAR(d.x, 3 - 15 * std::sin(pf::deg_to_rad(20)), 0.8);
  EXPECT_NEAR(d.y, 3, 0.8);
  EXPECT_NEAR(d.z, -15 * std::cos(pf::deg_to_rad(20)), 0.8);
}

TEST_F(FollowCamera, TheHeadingTakesTheShorterArc) {
  EXPECT_NEAR(Camfollow::next_heading(350, 10, 0.5f), 0, 1e-3);
  EXPECT_NEAR(Camfollow::next_heading(10, 350, 0.5f), 0, 1e-3);
  EXPECT_NEAR(Camfollow::next_heading(350, 10, 0.25f), 355, 1e-3);
  // On the camera: turned to 350 with the bike's heading 10, it swings through 0, never 180.
  floating_bike(0, {});
  Camfollow& cam = camera();
  cam.angle = 10;
  cam.transform().set_euler({0, 350, 0});
  for (int i = 0; i < 120; ++i) {
    engine.step_frame();
    const float a = cam.heading_deg();
    EXPECT_TRUE(a >= 349.9f || a <= 10.1f) << a;
  }
  EXPECT_NEAR(cam.heading_deg(), 10, 0.5);
}

TEST_F(FollowCamera, PicksUpALateBikeAndTheRespawnedOneAfterTheOldIsGone) {
  Camfollow& cam = camera();
  frames(5);
  EXPECT_FALSE(cam.player);
  RBike& first = floating_bike(30, {});
  frames(2);
  ASSERT_EQ(cam.player.get(), &first.transform());
  SceneObject::destroy(first.object());
  frames(1);
  EXPECT_FALSE(cam.player);  // never read once gone
  RBike& second = floating_bike(80, {});
  frames(2);
  ASSERT_EQ(cam.player.get(), &second.transform());
  run_until(pf::time::now() + 6);
  EXPECT_NEAR(cam.transform().position().x, 80 - 3 * std::sin(pf::deg_to_rad(20)), 0.5);
}

}  // namespace
