// The bike on suspension wheels: its gear box, the engine voices, skid marks and a ride.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/wheel3d.hpp"
#include "platform/render/named_targets.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/bike_sound.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/pro_bike.hpp"
#include "trial/skid_marks.hpp"
#include "trial/tire_revolve.hpp"
#include "trial/wheelalign.hpp"
#include "trial/wheelalignment.hpp"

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

// The two wheel visuals, their colliders and the frame they hang from.
struct WheelVisuals {
  pf::SceneObject& rear;   // carries wheelalignment
  pf::SceneObject& front;  // carries wheelalign; its tyre disc is a child turned a quarter
  pf::SceneObject& front_tyre;
};
WheelVisuals wheel_visuals() {
  return {*pf::SceneObject::find("meshRearWheel"), *pf::SceneObject::find("meshFrontWheel"),
          *pf::SceneObject::find("front tyre")};
}

TEST_F(ProBikeRide, WheelVisualsFollowTheirCollidersThroughTheSuspensionAndWriteTheAirFlag) {
  const WheelVisuals v = wheel_visuals();
  pf::Body3D& body = frame();
  // Where each visual sits against the frame, and the suspension's own idea of the wheel centre.
  auto height_on_frame = [&](const pf::SceneObject& visual) {
    return body.object().transform().to_local(visual.transform().position()).y;
  };
  auto expect_on_collider = [](const pf::SceneObject& visual, const pf::Wheel3D& w) {
    pf::Vec3 at;
    pf::Quat turn;
    w.world_pose(at, turn);
    EXPECT_LT(pf::length(visual.transform().position() - at), 1e-3f) << visual.name();
  };
  // Each tyre's spoke lies in its wheel's plane, square to the axle.
  EXPECT_NEAR(
      pf::dot(v.rear.transform().right(), bike->coll_rearWheel->object().transform().right()), 0,
      1e-4f);
  EXPECT_NEAR(pf::dot(v.front_tyre.transform().right(),
                      bike->coll_frontWheel->object().transform().right()),
              0, 1e-4f);

  run_more(1);  // settled on its springs
  ASSERT_TRUE(bike->coll_rearWheel->grounded());
  expect_on_collider(v.rear, *bike->coll_rearWheel);
  expect_on_collider(v.front, *bike->coll_frontWheel);
  EXPECT_FALSE(wheelalignment::isair);
  const float rear_at_rest = height_on_frame(v.rear);
  const float front_at_rest = height_on_frame(v.front);

  // Lifted clear of the ground, both wheels hang at full travel.
  pf::Transform& bike_root = *body.object().transform().parent();
  bike_root.set_position(bike_root.position() + pf::Vec3{0, 3, 0});
  run_more(0.2);
  EXPECT_FALSE(bike->coll_rearWheel->grounded());
  EXPECT_TRUE(wheelalignment::isair);
  expect_on_collider(v.rear, *bike->coll_rearWheel);
  expect_on_collider(v.front, *bike->coll_frontWheel);
  for (const pf::Wheel3D* w : {bike->coll_rearWheel.get(), bike->coll_frontWheel.get()}) {
    const pf::Transform& t = w->object().transform();
    const pf::Vec3 hanging = t.to_world(w->center()) - t.up() * w->suspension_distance();
    const pf::SceneObject& visual = w == bike->coll_rearWheel.get() ? v.rear : v.front;
    EXPECT_LT(pf::length(visual.transform().position() - hanging), 1e-4f) << visual.name();
  }
  // At rest the springs carry the bike 36 mm into their travel.
  EXPECT_NEAR(height_on_frame(v.rear), rear_at_rest - 0.036f, 0.01f);
  EXPECT_NEAR(height_on_frame(v.front), front_at_rest - 0.036f, 0.01f);

  run_more(2);  // back down
  EXPECT_TRUE(bike->coll_rearWheel->grounded());
  EXPECT_FALSE(wheelalignment::isair);
  EXPECT_NEAR(height_on_frame(v.rear), rear_at_rest, 0.02f);
}

// The turn from `before` to `after` (degrees), across the wrap at 360.
float spin_step(float after, float before) {
  return std::remainder(after - before, 360.0f);
}

TEST_F(ProBikeRide, TyresTurnForwardByTheWheelsRpmEachFrame) {
  const WheelVisuals v = wheel_visuals();
  auto& rear = *v.rear.get<wheelalignment>();
  auto& front = *v.front.get<wheelalign>();
  throttle(true);
  frames(5);
  float rear_total = 0, front_total = 0;
  for (int i = 0; i < 30; ++i) {
    const float rear_before = rear.rotationvalue, front_before = front.rotationvalue;
    const pf::Vec3 spoke_before = v.rear.transform().right();
    frames(1);
    const float dt = pf::time::delta();
    rear_total += spin_step(rear.rotationvalue, rear_before);
    front_total += spin_step(front.rotationvalue, front_before);
    EXPECT_NEAR(spin_step(rear.rotationvalue, rear_before), bike->coll_rearWheel->rpm() * 6 * dt,
                1e-3f);
    EXPECT_NEAR(spin_step(front.rotationvalue, front_before), bike->coll_frontWheel->rpm() * 6 * dt,
                1e-3f);
    // Rolling towards +x turns the top of the tyre forwards: clockwise seen from +z.
    if (bike->coll_rearWheel->rpm() > 1) {
      EXPECT_LT(pf::cross(spoke_before, v.rear.transform().right()).z, 0) << i;
    }
  }
  EXPECT_GT(rear_total, 90);
  EXPECT_GT(front_total, 90);
}

TEST_F(ProBikeRide, TyreSpinKeepsItsFrameStepAfterHoursOfRiding) {
  const WheelVisuals v = wheel_visuals();
  auto& rear = *v.rear.get<wheelalignment>();
  auto& front = *v.front.get<wheelalign>();
  throttle(true);
  frames(10);
  rear.rotationvalue = front.rotationvalue = 1e7f;  // about an hour at 1000 rpm
  frames(1);
  for (int i = 0; i < 5; ++i) {
    const float rear_before = rear.rotationvalue, front_before = front.rotationvalue;
    frames(1);
    const float dt = pf::time::delta();
    EXPECT_NEAR(spin_step(rear.rotationvalue, rear_before), bike->coll_rearWheel->rpm() * 6 * dt,
                1e-3f);
    EXPECT_NEAR(spin_step(front.rotationvalue, front_before), bike->coll_frontWheel->rpm() * 6 * dt,
                1e-3f);
    EXPECT_GE(rear.rotationvalue, 0);
    EXPECT_LT(rear.rotationvalue, 360);
  }
}

TEST_F(TrialTest, DisplayTyreTurnsByItsStepEveryFrameWhateverTheTimeScale) {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::create("tyre");
  o->add<tireRevolve>()._z = -3;
  frames(10);
  EXPECT_LT(pf::angle_deg(o->transform().rotation(), pf::angle_axis(-30, {0, 0, 1})), 0.01f);
  pf::time::set_scale(0.25f);
  frames(10);
  EXPECT_LT(pf::angle_deg(o->transform().rotation(), pf::angle_axis(-60, {0, 0, 1})), 0.01f);
}

TEST_F(TrialTest, WhatAFollowedWheelRunsIntoIsTakenAlongAsItsChild) {
  pf::Ref<pf::SceneObject> wheel = pf::SceneObject::create("wheel");
  wheel->add<pf::SphereCollider3D>(0.35f);
  wheel->add<wheelalign>();  // with no collider to follow it stays where it is
  pf::Ref<pf::SceneObject> crate = pf::SceneObject::create("crate");
  crate->transform().set_position({0, 1.5f, 0});
  crate->add<pf::BoxCollider3D>(pf::Vec3{0.5f, 0.5f, 0.5f});
  crate->add<pf::Body3D>();
  run_more(1);
  EXPECT_EQ(crate->transform().parent(), &wheel->transform());
}

}  // namespace
}  // namespace trial_test
