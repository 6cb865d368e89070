// The bike's drive step, read back right after it runs (before the world steps): inputs from the
// overlay's touch targets, reverse, lean, rolling damping, the speed cap and the crash gate.
#include <functional>
#include <string>
#include <vector>

#include "content/demo/wheel_rig.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/render/named_targets.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// Runs after the bike's physics-step callback in each step (it is made later) and keeps what
// the drive step left.
class Probe : public pf::Copyable<Probe> {
 public:
  struct Sample {
    float vertical, horizontal;
    pf::Vec2 velocity;
    float angular_velocity;
  };
  Ref<RBike> bike;
  std::vector<Sample> samples;
  void on_physics_step() override {
    if (bike && bike->body)
      samples.push_back({bike->_vertical, bike->_horizontal, bike->body->velocity(),
                         bike->body->angular_velocity_deg()});
  }
};

constexpr float kAir = 60;
constexpr float kUnset = NAN;

class DriveStep : public ride_test::RideTest {
 protected:
  RBike* bike = nullptr;
  Probe* probe = nullptr;

  // A bike on flat ground (or `height` above it), its overlay up at once, settled for 1 s.
  void make_bike(float height = 0) {
    content::demo::build_ground({{-100, 0}, {300, 0}});
    Ref<SceneObject> root = pf::res::create("Bike_1", {0, 0.5f + height, 0}, pf::Quat{});
    bike = root->get_in_children<RBike>();
    probe = &SceneObject::create("Probe")->add<Probe>();
    probe->bike = bike;
    frames(1);
    bike->Enablecontrols();
    if (height == 0) run_for(1);
  }
  pf::Input& input() { return engine.system<pf::Input>(); }
  void press(int finger, const char* target) {
    auto px = pf::named_target_pixel(target);
    ASSERT_TRUE(px) << target;
    input().touch_down(finger, *px);
  }
  // Runs frames until `n` more physics steps have run; returns the last sample.
  Probe::Sample steps(int n = 1) {
    const size_t want = probe->samples.size() + static_cast<size_t>(n);
    while (probe->samples.size() < want) engine.step_frame();
    return probe->samples.back();
  }
};

TEST_F(DriveStep, ThrottleRampsByTenthsToOneAndKicksFromRest) {
  make_bike();
  press(0, "ForwardInput");
  const size_t first = probe->samples.size();
  steps(12);
  for (size_t i = 0; i < 12; ++i)
    EXPECT_FLOAT_EQ(probe->samples[first + i].vertical, std::min(1.0f, 0.1f * (i + 1))) << i;
  // Standing still and level, the first throttle step lifts the front.
  EXPECT_FLOAT_EQ(probe->samples[first].angular_velocity, 350);
  // Every finger up drops both inputs at once (the frame that reports the lifted finger still
  // counts it).
  input().touch_up(0);
  const auto s = steps(3);
  EXPECT_EQ(s.vertical, 0);
  EXPECT_EQ(s.horizontal, 0);
}

// The bike's speed change over one world step from a push of `force_n`, m/s: the body and the
// wheels it drags (their turning adds half their mass again each).
float speed_gain(float force_n) {
  constexpr float k_moved_kg = 200 + 2 * 12 * 1.5f;
  return force_n * 0.02f / k_moved_kg;
}

TEST_F(DriveStep, TheStartKickPushesTwentyTimesTheThrottleForce) {
  make_bike();
  press(0, "ForwardInput");
  const auto kicked = steps();
  const auto after = steps();
  ASSERT_FLOAT_EQ(kicked.angular_velocity, 350);
  // The first step's throttle is 0.1: 20 x 1200 N of kick plus 0.1 x 1200 N.
  EXPECT_NEAR(after.velocity.x - kicked.velocity.x, speed_gain(20 * 1200 + 120), 0.25f);
}

TEST_F(DriveStep, ReversePushesATenthOfTheDriveForce) {
  make_bike();
  // A strong drive so that a tenth of it shows over one step.
  bike->movingforce = 150000;
  bike->_vertical = -0.9f;
  press(0, "BackwardInput");
  bike->body->set_velocity({0.4f, 0});  // below the halving speed
  const auto reversed = steps();
  const auto after = steps();
  ASSERT_FLOAT_EQ(reversed.vertical, -1);
  EXPECT_NEAR(after.velocity.x - reversed.velocity.x, speed_gain(-15000), 0.25f);
}

TEST_F(DriveStep, TheBounceLiftsAGroundedBikeAndLeavesOneInTheAirAlone) {
  make_bike();
  const float y0 = bike->transform().position().y;
  bike->start_routine(bike->Addangularforce());
  float top = y0;
  for (int i = 0; i < 30; ++i) {
    engine.step_frame();
    top = std::max(top, bike->transform().position().y);
  }
  EXPECT_GT(top - y0, 0.3f);
  EXPECT_GT(bike->body->velocity().x, 0.2f);  // and forward along the bike

  make_bike(kAir);
  const pf::Vec2 v0 = bike->body->velocity();
  bike->start_routine(bike->Addangularforce());
  steps(5);
  EXPECT_NEAR(bike->body->velocity().y - v0.y, -9.81f * 0.1f, 0.1f);  // falling freely
}

TEST_F(DriveStep, OppositeLeansCancelExactly) {
  make_bike();
  press(0, "ForwardInput");
  press(1, "RightLean");
  steps(3);
  input().touch_up(1);
  press(2, "LeftLean");
  // Coming back down through zero, the lean passes exactly 0: a residue would hold the bike.
  float h = 1;
  for (int i = 0; i < 20 && h > 0; ++i) h = steps().horizontal;
  EXPECT_EQ(h, 0.0f);
}

TEST_F(DriveStep, LiftingOnlyTheThrottleKeepsItWhileAnotherFingerIsDown) {
  make_bike();
  press(0, "ForwardInput");
  press(1, "RightLean");
  steps(4);
  input().touch_up(0);
  const auto before = steps(2);
  const auto after = steps(3);
  EXPECT_GE(before.vertical, 0.4f);
  EXPECT_EQ(after.vertical, before.vertical);
  EXPECT_FLOAT_EQ(after.horizontal, before.horizontal + 0.3f);
}

TEST_F(DriveStep, TouchesBeforeTheOverlayExistsDoNothing) {
  content::demo::build_ground({{-100, 0}, {300, 0}});
  bike = pf::res::create("Bike_1", {0, 0.5f, 0}, pf::Quat{})->get_in_children<RBike>();
  probe = &SceneObject::create("Probe")->add<Probe>();
  probe->bike = bike;
  input().touch_down(0, {1200, 80});  // where the throttle will be
  const auto s = steps(5);
  EXPECT_EQ(s.vertical, 0);
}

// One step with the inputs one tenth short of the given values and their targets pressed.
struct StepCase {
  const char* name;
  float height;                // above the ground; in the air when large
  pf::Vec2 velocity;           // set just before the step
  float vertical, horizontal;  // inputs the step ends with
  int holded;
  bool paused;
  // Expected reads right after the drive step.
  pf::Vec2 velocity_after;
  float angular_velocity_after;  // NAN: not set by the step (left as it was, which is not this)
};

class DriveStepTable : public DriveStep, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DriveStepTable, SetsWhatTheRulesSay) {
  const StepCase& c = GetParam();
  make_bike(c.height);
  bike->holded = c.holded;
  BikeUpgrade::IsGamePaused = c.paused;
  int finger = 0;
  auto hold = [&](float value, const char* up, const char* down, float& input) {
    if (value == 0) return;
    input = value > 0 ? value - 0.1f : value + 0.1f;
    press(finger++, value > 0 ? up : down);
  };
  hold(c.vertical, "ForwardInput", "BackwardInput", bike->_vertical);
  hold(c.horizontal, "RightLean", "LeftLean", bike->_horizontal);
  // Marks the angular velocity so a value the step did not set shows.
  bike->body->set_angular_velocity_deg(12.5f);
  bike->body->set_velocity(c.velocity);
  const auto s = steps();
  EXPECT_NEAR(s.velocity.x, c.velocity_after.x, 1e-4f);
  EXPECT_NEAR(s.velocity.y, c.velocity_after.y, 0.02f);
  if (std::isnan(c.angular_velocity_after))
    EXPECT_FLOAT_EQ(s.angular_velocity, 12.5f);
  else
    EXPECT_FLOAT_EQ(s.angular_velocity, c.angular_velocity_after);
  BikeUpgrade::IsGamePaused = false;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DriveStepTable,
    ::testing::Values(
        // Reverse at 4 halves vx and pitches the nose down.
        StepCase{"ReverseAtFour", 0, {4, 0}, -1, 0, 0, false, {2, 0}, -150},
        StepCase{"ReverseBelowHalf", 0, {0.4f, 0}, -1, 0, 0, false, {0.4f, 0}, kUnset},
        // Lean forward in the air turns the bike clockwise at 80 deg/s; back, the other way.
        StepCase{"LeanForwardInAir", kAir, {0, 0}, 0, 1, 0, false, {0, 0}, -80},
        StepCase{"LeanBackInAir", kAir, {0, 0}, 0, -1, 0, false, {0, 0}, 80},
        // On the ground lean forward turns only a bike that barely moves.
        StepCase{"LeanForwardGroundSlow", 0, {0.1f, 0}, 0, 1, 0, false, {0.098f, 0}, -80},
        StepCase{"LeanForwardGroundMoving", 0, {3, 0}, 0, 1, 0, false, {2.94f, 0}, kUnset},
        StepCase{"LeanBackGroundMoving", 0, {3, 0}, 0, -1, 0, false, {2.94f, 0}, 80},
        // Coasting on the ground loses 2 % a step; the throttle stops that.
        StepCase{"CoastingDamped", 0, {10, 0}, 0, 0, 0, false, {9.8f, 0}, kUnset},
        StepCase{"ThrottleNotDamped", 0, {10, 0}, 1, 0, 0, false, {10, 0}, kUnset},
        StepCase{"AirNotDamped", kAir, {10, 0}, 0, 0, 0, false, {10, 0}, kUnset},
        // The cap cuts vx to 17 at the end of the step (after the damping).
        StepCase{"CapAfterRamp", 0, {20, 0}, 0, 0, 0, false, {17, 0}, kUnset},
        StepCase{"CapWithThrottle", 0, {20, 0}, 1, 0, 0, false, {17, 0}, kUnset},
        StepCase{"CapInAir", kAir, {25, 3}, 0, 0, 0, false, {17, 3}, kUnset},
        // Crashed (1) or paused: no step at all. Camera released (2): the step runs again.
        StepCase{"CrashedHolds", 0, {20, 0}, 0, 0, 1, false, {20, 0}, kUnset},
        StepCase{"PausedHolds", 0, {20, 0}, 0, 0, 0, true, {20, 0}, kUnset},
        StepCase{"ReleasedRuns", 0, {20, 0}, 0, 0, 2, false, {17, 0}, kUnset}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriveStep, PausedOrCrashedStepKeepsTheInputs) {
  make_bike();
  bike->holded = 1;
  bike->_vertical = 0.5f;
  const auto s = steps(3);  // no finger on the screen, yet nothing is cleared
  EXPECT_FLOAT_EQ(s.vertical, 0.5f);
}

// Speed after a boost over `seconds`, called `calls` times `gap_s` apart, `height` up.
float boosted_speed(int calls, float height) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
  content::reset_run_state();
  content::register_all();
  content::demo::build_ground({{-100, 0}, {300, 0}});
  RBike* bike =
      pf::res::create("Bike_1", {0, 0.5f + height, 0}, pf::Quat{})->get_in_children<RBike>();
  bike->BoostSpeed = 200;  // 200 passes (4 s) of 200 N
  engine.run_for(height > 0 ? 0.2 : 1.0);
  for (int i = 0; i < 2; ++i) {
    if (i < calls) bike->SetBoosterForce();
    engine.step_frame();
  }
  engine.run_for(height > 0 ? 4.0 : 1.0);
  return bike->body->velocity().x;
}

TEST(Booster, ASecondCallOnTheGroundDoesNothingButInTheAirStartsASecondBoost) {
  // On the ground the first pass marks the boost as running, so the guard holds.
  EXPECT_EQ(boosted_speed(1, 0), boosted_speed(2, 0));
  // In the air nothing pushes yet, so nothing is marked and each call starts its own boost.
  EXPECT_NE(boosted_speed(1, 2), boosted_speed(2, 2));
}

}  // namespace
