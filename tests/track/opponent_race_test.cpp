// The opponent on a small track: steered only by the volumes along it, it rides through the
// waiting player's bike without a crash and, first over the line, fails the level.
#include "content/bike/rider_poses.hpp"
#include "content/theme/theme_scene.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/camera.hpp"
#include "ride/level_finish_trigger.hpp"
#include "tests/track/track_fixture.hpp"
#include "track/checkcamtrigger.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

class OpponentRace : public track_test::TrackTest {
 protected:
  OpponentRace() {
    content::configure_physics();
    content::build_ground({{-20, 0}, {200, 0}}, nullptr);
    SceneObject::create("GameController")->add<GameController>();
    Ref<SceneObject> finish = SceneObject::create("FinishLine");
    finish->transform().set_position({60, 7, 0});
    finish->add<pf::BoxCollider2D>(pf::Vec2{1, 16}).set_trigger(true);
    finish->add<LevelFinishTrigger>();
  }

  // An "Ai_trig" volume at x (the first one where the opponent waits) that sets the opponent's
  // speed to 10 m/s.
  void speed_volume(float x) {
    Ref<SceneObject> v = SceneObject::create("AiTrigger");
    v->set_tag("Ai_trig");
    v->transform().set_position({x, 1, 0});
    v->add<pf::BoxCollider2D>(pf::Vec2{0.5f, 3}).set_trigger(true);
    v->add<Checkcamtrigger>().ClearForce_ai = true;
  }
};

TEST_F(OpponentRace, SteeredByItsVolumesItWinsAndFailsTheLevel) {
  pf::test::LogTap log;
  Ref<SceneObject> player = pf::res::create("Bike_1", {5, 0.45f, 0}, pf::Quat{});
  Ref<SceneObject> opponent = pf::res::create("OpponentBike_1", {0, 0.45f, 0}, pf::Quat{});
  for (float x = 0; x < 60; x += 6) speed_volume(x);
  run_until(12);
  ASSERT_TRUE(RBikeOpponent::Instance());
  EXPECT_TRUE(log.contains("opponent finished"));
  EXPECT_TRUE(GameController::isLevelFail);
  EXPECT_FALSE(log.contains("crash")) << "the bikes ride through each other";
  EXPECT_LT(player->get_in_children<RBike>()->transform().position().x, 10);
}

// Far out of the camera's view the opponent's rider rides along as it stands, and comes back to
// life at the bike's speed once the camera comes near.
TEST_F(OpponentRace, ItsRiderRestsFarOutOfViewAndWakesAtTheBikesSpeed) {
  Ref<SceneObject> lens = SceneObject::create("CameraLens");
  lens->set_tag("MainCamera");
  lens->add<pf::Camera>().field_of_view_deg = 60;
  lens->transform().set_position({0, 2, -9});
  Ref<SceneObject> opponent = pf::res::create("OpponentBike_1", {0, 0.45f, 0}, pf::Quat{});
  for (float x = 0; x < 60; x += 6) speed_volume(x);
  auto* poses = opponent->get_in_children<content::RiderPoses>();
  ASSERT_NE(poses, nullptr);
  run_until(1);
  EXPECT_FALSE(poses->resting()) << "in view";
  run_until(5);  // some 30 m on: three screen widths away
  ASSERT_TRUE(poses->resting());
  auto* hips = poses->limbs[0].hinge->connected_body();
  EXPECT_TRUE(hips->kinematic());
  const float bike_x = RBikeOpponent::Instance()->transform().position().x;
  lens->transform().set_position({bike_x + 10, 2, -9});
  run_until(5.1);
  EXPECT_FALSE(poses->resting());
  EXPECT_FALSE(hips->kinematic());
  EXPECT_GT(hips->velocity().x, 5) << "it wakes moving with the bike";
}

// Without volumes it only rolls where gravity takes it: on the flat, nowhere.
TEST_F(OpponentRace, WithoutVolumesItStaysPut) {
  Ref<SceneObject> opponent = pf::res::create("OpponentBike_1", {0, 0.45f, 0}, pf::Quat{});
  run_until(8);
  EXPECT_NEAR(RBikeOpponent::Instance()->transform().position().x, 0, 0.5f);
  EXPECT_FALSE(GameController::isLevelFail);
}

}  // namespace
