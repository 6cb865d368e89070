// The rider's pose table: each pose's push on the player's hips and its animator value, and
// nothing at all without a player bike.
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "ride/char_controller.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// A player bike whose hips float free (no gravity, no drag), and a rider controller.
class Pose : public ride_test::RideTest {
 protected:
  // The fixture's objects own these three components. They are plain pointers, null until make()
  // has run, so a test calls make() first.
  pf::Body3D* hips = nullptr;
  CharController* rider = nullptr;
  pf::Animator* anim = nullptr;

  // Hips, bike and rider are separate objects; the bike is linked to the hips through its Hipp
  // field. The rider's own object carries the animator that the tests read back.
  void make(bool with_bike) {
    Ref<SceneObject> bike = SceneObject::create("Bike");
    auto& rbike = bike->add<RBike>();
    Ref<SceneObject> h = SceneObject::create("Hipp");
    h->add<pf::BoxCollider3D>();
    hips = &h->add<pf::Body3D>();
    hips->set_mass(10);
    hips->set_gravity(false);
    hips->set_drag(0);
    rbike.Hipp = h;
    Ref<SceneObject> r = SceneObject::create("Rider");
    anim = &r->add<pf::Animator>();
    rider = &r->add<CharController>();
    frames(1);
    // Set after the start-up frame, so nothing the components do while starting can undo the
    // choice. Without a bike the hips still exist, so a stray push would still be seen.
    RBike::obj = with_bike ? &rbike : nullptr;
  }
  // Velocity the push gives the 10 kg hips over one 0.02 s step.
  pf::Vec3 after_one_step(void (CharController::*op)()) {
    (rider->*op)();
    // A frame can be shorter than a physics step and run none, which would leave the velocity at
    // zero. Frames therefore run until the step counter moves.
    const uint64_t steps = engine.physics_steps();
    while (engine.physics_steps() == steps) engine.step_frame();
    return hips->velocity();
  }
};

// One row of the table: the call, the force it should put on the hips, and the number expected in
// both the animator and currentPose.
struct PoseCase {
  const char* name;
  void (CharController::*op)();
  pf::Vec3 force;
  int pose;
};

class PoseTable : public Pose, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTable, PushesTheHipsAndSetsTheAnimator) {
  make(true);
  const PoseCase& c = GetParam();
  const pf::Vec3 v = after_one_step(c.op);
  // Speed gained is force times step over mass. Back's -300 and 300 become -0.6 and 0.6, and
  // Normal's 90 becomes 0.18.
  const pf::Vec3 expected = c.force * (0.02f / 10);
  EXPECT_NEAR(v.x, expected.x, 1e-3f);
  EXPECT_NEAR(v.y, expected.y, 1e-3f);
  EXPECT_EQ(anim->get_int("CharPoseNo"), c.pose);
  EXPECT_EQ(rider->currentPose, c.pose);
  EXPECT_EQ(CharController::obj.get(), rider);
}

// Ride and Reset expect a zero force: they change the pose number without touching the hips.
INSTANTIATE_TEST_SUITE_P(
    Poses, PoseTable,
    ::testing::Values(PoseCase{"Normal", &CharController::LeanNormal, {0, 90, 0}, 0},
                      PoseCase{"Forward", &CharController::LeanForward, {0, 400, 0}, 1},
                      PoseCase{"Back", &CharController::LeanBackWard, {-300, 300, 0}, 2},
                      PoseCase{"Ride", &CharController::RidePose, {0, 0, 0}, 3},
                      PoseCase{"Reset", &CharController::ResetAnim, {0, 0, 0}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pose, ForwardThenRideInOneStepEndsInTheRidePoseWithThePush) {
  make(true);
  // No step runs between the two calls, so the push is still pending when RidePose replaces the
  // pose number. The hips then gain 400 * 0.02 / 10 = 0.8 upwards.
  rider->LeanForward();
  const pf::Vec3 v = after_one_step(&CharController::RidePose);
  EXPECT_EQ(anim->get_int("CharPoseNo"), 3);
  EXPECT_NEAR(v.y, 400 * 0.02f / 10, 1e-3f);
}

TEST_F(Pose, WithoutAPlayerBikeLeansDoNothingButTheRidePoseStillSets) {
  make(false);
  // No pose uses 7, so finding it afterwards shows that the lean left the animator alone.
  anim->set_int("CharPoseNo", 7);
  EXPECT_EQ(after_one_step(&CharController::LeanForward), (pf::Vec3{0, 0, 0}));
  EXPECT_EQ(anim->get_int("CharPoseNo"), 7);
  after_one_step(&CharController::RidePose);
  EXPECT_EQ(anim->get_int("CharPoseNo"), 3);
}

}  // namespace
