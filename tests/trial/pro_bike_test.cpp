// The bike on suspension wheels: its gear box, the engine voices, skid marks and a ride.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/physics3d/wheel3d.hpp"
#include "platform/render/named_targets.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/bike_sound.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/pro_bike.hpp"
#include "trial/skid_marks.hpp"

namespace trial_test {
namespace {

TEST(ProBikeGears, ShiftsUpAtTheRedlineAndDownBelowTheMinimum) {
  Pro_Bike bike;
  bike.GearRatio = {40, 25, 16, 11};
  bike.MaxEngineRPM = 3000;
  bike.EngineRedline = 3200;
  bike.MinEngineRPM = 1000;
  struct Case {
    int gear;
    float rear_rpm;
    float engine_rpm;
    int next_gear;
  } cases[] = {
      {0, 50, 2000, 0},   // within the band: no shift
      {0, 109, 3000, 1},  // 4360 past the redline reads as the top rpm and shifts up
      {1, 250, 3000, 3},  // the first gear under the top rpm, not the next one
      {3, 30, 330, 0},    // 330 at the bottom: the highest gear above the minimum
      {3, 20, 220, 3},    // no gear lifts it above the minimum: kept
      {9, 50, 550, 1},    // an index past the box is taken into the top gear first
      {-4, 50, 2000, 0},  // and one below it
  };
  for (const Case& c : cases) {
    bike.CurrentGear = c.gear;
    bike.update_engine(c.rear_rpm);
    EXPECT_FLOAT_EQ(bike.EngineRPM, c.engine_rpm) << c.gear << " at " << c.rear_rpm;
    EXPECT_EQ(bike.CurrentGear, c.next_gear) << c.gear << " at " << c.rear_rpm;
  }
  Pro_Bike boxless;
  boxless.CurrentGear = 2;
  boxless.update_engine(500);
  EXPECT_EQ(boxless.EngineRPM, 0);
  EXPECT_EQ(boxless.CurrentGear, 2);
}

TEST(ProBikeSound, PitchShareIsANumberForEveryTopRpm) {
  Pro_Bike bike;
  bike.EngineRPM = 1500;
  bike.MaxEngineRPM = 3000;
  EXPECT_FLOAT_EQ(BikeSound::rpm_share(bike), 0.5f);
  bike.EngineRPM = -1500;
  EXPECT_FLOAT_EQ(BikeSound::rpm_share(bike), 0.5f);
  bike.MaxEngineRPM = 0;
  EXPECT_EQ(BikeSound::rpm_share(bike), 0);
  bike.EngineRPM = 0;
  EXPECT_EQ(BikeSound::rpm_share(bike), 0);
}

class ProBikeRide : public TrialTest {
 protected:
  Pro_Bike* bike = nullptr;

  void SetUp() override {
    content::TrialLevel level = flat(400);
    level.bike = "ProBike";
    ride(level);
    bike = pf::SceneObject::find("body")->get<Pro_Bike>();
    ASSERT_NE(bike, nullptr);
    run_more(0.5);
  }
  void throttle(bool on) {
    auto& in = engine.system<pf::Input>();
    if (on) {
      const auto px = pf::named_target_pixel("ForwardInput");
      ASSERT_TRUE(px);
      in.touch_down(3, *px);
    } else {
      in.touch_up(3);
    }
  }
};

TEST_F(ProBikeRide, ThrottleOnTheOverlayRidesUpTheGearsWithTheEngineVoicesFollowing) {
  EXPECT_NEAR(frame_position().x, 0, 0.05f);  // resting on its springs
  throttle(true);
  run_more(4);
  EXPECT_GT(frame_position().x, 20);
  EXPECT_GT(bike->bikeSpeed, 30);  // km/h
  EXPECT_EQ(bike->CurrentGear, 3);
  auto* sound = pf::SceneObject::find("body")->get<BikeSound>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->lastGear, 3);
  const float r = BikeSound::rpm_share(*bike);
  EXPECT_GT(r, 0.5f);
  EXPECT_FLOAT_EQ(sound->main_source()->pitch, r + 1);
  EXPECT_FLOAT_EQ(sound->high_source()->pitch, r);
  EXPECT_FLOAT_EQ(sound->high_source()->volume, r);
  // With no touch left the throttle drops at once.
  throttle(false);
  run_more(0.1);
  EXPECT_EQ(bike->_vertical, 0);
}

TEST_F(ProBikeRide, BadGearAndTopRpmFromTheSceneNeverBreakTheRide) {
  bike->CurrentGear = 12;
  bike->MaxEngineRPM = 0;
  throttle(true);
  run_more(2);
  EXPECT_GE(bike->CurrentGear, 0);
  EXPECT_LT(bike->CurrentGear, 4);
  auto* sound = pf::SceneObject::find("body")->get<BikeSound>();
  EXPECT_TRUE(std::isfinite(sound->main_source()->pitch));
  EXPECT_FLOAT_EQ(sound->main_source()->pitch, 1);
  EXPECT_FLOAT_EQ(sound->high_source()->volume, 0);
}

TEST_F(ProBikeRide, SlidingRearWheelLeavesABoundedTrailOfMarks) {
  auto* marks = pf::SceneObject::find("body")->get<SkidMarks>();
  ASSERT_NE(marks, nullptr);
  throttle(true);
  run_more(1);
  EXPECT_TRUE(marks->marks().empty());  // no skid yet
  bike->coll_rearWheel->set_sideways_stiffness(0.2f);
  // A frame holds one physics step at most: the first mark has none before it to point at.
  while (marks->lastSkidMarkPos == pf::Vec3{}) frames(1);
  EXPECT_TRUE(marks->marks().empty());
  run_more(1);
  EXPECT_GT(marks->marks().size(), 40u);
  pf::Ref<pf::SceneObject> oldest = marks->marks().front();
  run_more(SkidMarks::k_max_marks * 0.02);
  frames(1);
  EXPECT_EQ(marks->marks().size(), SkidMarks::k_max_marks);
  EXPECT_FALSE(oldest);  // the oldest went first
  // Each mark lies just above the ground behind the one after it.
  const pf::Vec3 a = marks->marks()[0]->transform().position();
  const pf::Vec3 b = marks->marks()[1]->transform().position();
  pf::WheelHit3D ground;
  ASSERT_TRUE(bike->coll_rearWheel->ground_hit(ground));
  EXPECT_NEAR(a.y, ground.point.y + 0.02f, 0.01f);
  EXPECT_LT(a.x, b.x);
}

}  // namespace
}  // namespace trial_test
