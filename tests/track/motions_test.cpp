// Pieces that react to a touch by themselves, on small scenes: tilting sections, pose blenders,
// the turning piece, gap fillers and the sliding step, the truck, the spring pad and carrying.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/carrying.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "tests/track/track_fixture.hpp"
#include "track/gap_fillers.hpp"
#include "track/loopmove.hpp"
#include "track/pose_blenders.hpp"
#include "track/rotateobject.hpp"
#include "track/tilt_tracks.hpp"
#include "track/trial_switches.hpp"
#include "track/truckcarrier.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using pf::Vec3;
using track_test::TrackTest;

constexpr Vec3 k_away{100, 100, 0};

// The signed z angle in (-180, 180].
float z_deg(const SceneObject& o) {
  return pf::delta_angle_deg(0, o.transform().euler().z);
}

Ref<SceneObject> named(const char* name, Vec3 at, pf::Transform* parent = nullptr) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_position(at);
  return o;
}

// A 3D ball that stays wherever it is put (every motion frozen): put into a piece, it touches
// it; put away, the touch ends.
Ref<SceneObject> probe3d(const char* name, const char* tag, Vec3 at,
                         pf::Transform* parent = nullptr) {
  Ref<SceneObject> o = named(name, at, parent);
  o->set_tag(tag);
  o->add<pf::SphereCollider3D>(0.5f);
  auto& b = o->add<pf::Body3D>();
  b.set_gravity(false);
  b.set_constraints(true, true, true, true, true, true);
  return o;
}

// A weightless 2D ball resting where it is put.
Ref<SceneObject> probe2d(const char* name, Vec2 at, pf::Transform* parent = nullptr) {
  Ref<SceneObject> o = named(name, {at.x, at.y, 0}, parent);
  o->add<pf::CircleCollider2D>(0.3f);
  o->add<pf::Body2D>().set_gravity_scale(0);
  return o;
}

Ref<SceneObject> slab3d(const char* name, Vec3 at) {
  Ref<SceneObject> o = named(name, at);
  o->add<pf::BoxCollider3D>(Vec3{4, 0.5f, 3});
  return o;
}

Ref<SceneObject> volume2d(const char* name, Vec2 at, bool trigger = true) {
  Ref<SceneObject> o = named(name, {at.x, at.y, 0});
  o->add<pf::BoxCollider2D>(Vec2{1, 1}).set_trigger(trigger);
  return o;
}

class MotionTest : public TrackTest {
 protected:
  // Runs frames until `s` seconds of real time have passed since the test began.
  void until(double s) {
    while (static_cast<double>(engine.real_now_us()) * 1e-6 + 1e-9 < s) engine.step_frame();
  }
};

// ---- Tilting sections.

class TiltTest : public MotionTest, public ::testing::WithParamInterface<double> {};

// Two departures 4 s apart each bring their own snap back 10 s later, also while the wheel is on
// it again; a touch while the tilt runs starts it again from where the section is; a pause
// (the parameter, in s) holds both snaps.
TEST_P(TiltTest, EachDepartureSnapsBackTenSecondsLater) {
  const double pause = GetParam();
  Ref<SceneObject> section = slab3d("Section", {0, 0, 0});
  section->transform().set_euler({0, 0, 5});
  auto& tilt = section->add<Rotatethistrack>();
  tilt.rotationvalue = -20;
  tilt.tweentime = 4;
  frames(1);
  Ref<SceneObject> wheel = probe3d("rear wheel", "Rearwheel", {0, 0.7f, 0});
  until(1);
  wheel->transform().set_position(k_away);  // first departure
  until(2);
  wheel->transform().set_position({0, 0.7f, 0});
  until(4);
  EXPECT_NEAR(z_deg(*section), -12.5f, 1.5f) << "started again halfway, not dropped";
  until(5);
  wheel->transform().set_position(k_away);  // second departure, 4 s after the first
  until(5.5);
  pf::time::set_scale(0);
  until(5.5 + pause);
  pf::time::set_scale(1);
  until(10.9 + pause);
  EXPECT_NEAR(z_deg(*section), -20, 0.1f);
  until(11.1 + pause);
  EXPECT_NEAR(z_deg(*section), 5, 1e-3f);
  until(12 + pause);
  wheel->transform().set_position({0, 0.7f, 0});
  until(14.9 + pause);
  EXPECT_LT(z_deg(*section), -10);
  until(15.1 + pause);
  EXPECT_NEAR(z_deg(*section), 5, 1e-3f) << "the second departure's snap, wheel or no wheel";
  until(16.5 + pause);
  EXPECT_NEAR(z_deg(*section), 5, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(RunningAndPaused, TiltTest, ::testing::Values(0.0, 2.0));

// Every child tilts; all come back to the one start rotation, the last child's. Only the rear
// wheel's tag counts.
TEST_F(MotionTest, TrackOfSectionsTiltsEveryChildAndSnapsThemToTheLastOnesStart) {
  Ref<SceneObject> track = slab3d("Track", {0, 0, 0});
  Ref<SceneObject> first = named("First", {-6, 0, 0}, &track->transform());
  Ref<SceneObject> last = named("Last", {6, 0, 0}, &track->transform());
  first->transform().set_euler({0, 0, 30});
  auto& tilt = track->add<Rotatetrack>();
  tilt.parent = &track->transform();
  tilt.rotationvalue = 15;
  tilt.tweentime = 0.5f;
  frames(1);
  Ref<SceneObject> other = probe3d("front wheel", "Frontwheel", {0, 0.7f, 0});
  until(1);
  EXPECT_NEAR(z_deg(*first), 30, 1e-3f);
  other->transform().set_position(k_away);
  Ref<SceneObject> wheel = probe3d("rear wheel", "Rearwheel", {0, 0.7f, 0});
  until(2);
  EXPECT_NEAR(z_deg(*first), 15, 1e-2f);
  EXPECT_NEAR(z_deg(*last), 15, 1e-2f);
  wheel->transform().set_position(k_away);
  until(12.2);
  EXPECT_NEAR(z_deg(*first), 0, 1e-3f);
  EXPECT_NEAR(z_deg(*last), 0, 1e-3f);
}

// ---- Pose blenders.

struct CircleCase {
  const char* tag;
  float duration;
  bool to_target_itself;  // "moveObj": the target's own pose, else its parent's
};

class CircleTest : public MotionTest, public ::testing::WithParamInterface<CircleCase> {};

// A wheel's touch moves the piece's parent from `delay` s to 2 x `delay` + 3 s after it, then
// the parent stays where it is; the share of the way per frame never goes past the goal.
TEST_P(CircleTest, MovesItsParentInsideItsWindowOnly) {
  const CircleCase c = GetParam();
  Ref<SceneObject> parent = named("Swing", {0, 0, 0});
  Ref<SceneObject> piece = volume2d("Piece", {0, 0});
  piece->transform().set_parent(&parent->transform());
  piece->set_tag(c.tag);
  Ref<SceneObject> goal_parent = named("GoalParent", {10, 5, 0});
  goal_parent->transform().set_euler({0, 0, 90});
  Ref<SceneObject> target = named("Target", {14, 5, 0}, &goal_parent->transform());
  auto& circle = piece->add<circleComponent1>();
  circle.targetObj = &target->transform();
  circle.delay = 1;
  circle.duration = c.duration;
  probe2d("coll_rear_wheel", {0, 0});  // touches at the first physics step, 0.033 s
  until(0.95);
  EXPECT_EQ(parent->transform().position(), (Vec3{0, 0, 0}));
  const pf::Transform& goal = c.to_target_itself ? target->transform() : goal_parent->transform();
  until(1.2);
  const Vec3 early = parent->transform().position();
  EXPECT_GT(early.x, 0);
  EXPECT_LE(early.x, goal.position().x + 1e-4f);
  until(4.95);
  const Vec3 late = parent->transform().position();
  until(5.2);
  const Vec3 stopped = parent->transform().position();
  until(7);
  EXPECT_EQ(parent->transform().position(), stopped);
  EXPECT_NEAR(pf::distance(stopped, goal.position()), 0, c.duration > 100 ? 1e-4f : 2.0f);
  if (c.duration > 100) {
    EXPECT_NEAR(pf::distance(early, goal.position()), 0, 1e-4f) << "a share above 1 counts as 1";
    EXPECT_NEAR(z_deg(*parent), pf::delta_angle_deg(0, goal.euler().z), 1e-3f);
  } else {
    EXPECT_NE(late, stopped) << "still moving at the end of its window";
  }
}

INSTANTIATE_TEST_SUITE_P(Goals, CircleTest,
                         ::testing::Values(CircleCase{"Untagged", 0.5f, false},
                                           CircleCase{"moveObj", 1000, true}));

// Once a wheel has touched it, the object closes in on the target for good.
TEST_F(MotionTest, AngleTriggerKeepsClosingInAfterItsDelay) {
  Ref<SceneObject> gate = named("Gate", {0, 0, 0});
  Ref<SceneObject> target = named("Target", {0, 10, 0});
  Ref<SceneObject> piece = volume2d("Piece", {5, 0}, false);
  auto& turn = piece->add<AngleRotateTrigger>();
  turn.objectToMove = gate;
  turn.targetObj = &target->transform();
  turn.delay = 0.5f;
  turn.duration = 2;
  probe2d("coll_front_wheel", {5, 0.6f});
  until(0.45);
  EXPECT_EQ(gate->transform().position().y, 0);
  until(1);
  const float y1 = gate->transform().position().y;
  until(3);
  const float y3 = gate->transform().position().y;
  EXPECT_GT(y1, 0);
  EXPECT_GT(y3, y1);
  EXPECT_LT(y3, 10);
  EXPECT_TRUE(turn.canRotate);
}

// ---- The turning piece: the first pass of the bike's body turns (clockwise for a negative
// angle, past half a turn), the second starts the movers, the third does nothing.
TEST_F(MotionTest, TurningPieceTurnsThenStartsItsMoversThenRests) {
  Ref<SceneObject> gate = named("Gate", {0, 5, 0});
  Ref<SceneObject> lift = named("Lift", {10, 0, 0});
  auto& mover = lift->add<Loopmove>();
  mover.isMove = false;
  mover.waypoints.emplace_back(&named("Waypoint", {10, 10, 0})->transform());
  Ref<SceneObject> piece = volume2d("Turner", {0, 0});
  auto& turner = piece->add<RotateObject>();
  turner.RotateObj = gate;
  turner.Rotval = -200;
  turner.Objects = {lift, named("Plain", {}), Ref<SceneObject>{}};
  turner.isMove = true;
  Ref<SceneObject> body = probe2d("BikeCollisionBody", {0, 0});
  until(0.15);
  EXPECT_LT(z_deg(*gate), -30) << "clockwise";
  until(1.2);
  EXPECT_NEAR(z_deg(*gate), 160, 1e-2f);
  EXPECT_FALSE(mover.isMove);
  auto pass = [&](double t) {
    body->transform().set_position(k_away);
    until(t);
    body->transform().set_position({0, 0, 0});
    until(t + 0.2);
  };
  pass(1.5);
  EXPECT_TRUE(mover.isMove);
  EXPECT_FALSE(turner.isMove);
  EXPECT_NEAR(z_deg(*gate), 160, 1e-2f);
  mover.isMove = false;
  pass(2);
  EXPECT_FALSE(mover.isMove);
  EXPECT_NEAR(z_deg(*gate), 160, 1e-2f);
}

// ---- Gap fillers.

struct FillCase {
  const char* what;
  const char* axis;
  const char* tag;
  bool trigger;  // a trigger volume, else a solid piece
  bool moves;
};

class FillTest : public MotionTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FrontWheelSlidesTheBlockToItsMark) {
  const FillCase c = GetParam();
  Ref<SceneObject> block = named("Block", {0, -5, 0});
  Ref<SceneObject> mark = named("Mark", {6, 3, 0});
  Ref<SceneObject> piece = volume2d("Filler", {0, 0}, c.trigger);
  piece->set_tag(c.tag);
  auto& fill = piece->add<TrackFill>();
  fill.axisToMove = c.axis;
  fill.objectToMove = block;
  fill.refObject = mark;
  probe2d("coll_front_wheel", {0, 0.5f});
  until(1.5);
  const Vec3 at = block->transform().position();
  if (!c.moves) {
    EXPECT_EQ(at, (Vec3{0, -5, 0})) << c.what;
    return;
  }
  const bool x = std::string(c.axis) == "x";
  EXPECT_NEAR(at.x, x ? 6 : 0, 1e-4f) << c.what;
  EXPECT_NEAR(at.y, x ? -5 : 3, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(FillCase{"x, trigger", "x", "Untagged", true, true},
                      FillCase{"y, solid, tagged", "y", "moveObj", false, true},
                      FillCase{"trigger tagged moveObj", "x", "moveObj", true, false},
                      FillCase{"no such axis", "w", "Untagged", true, false},
                      FillCase{"axis in capitals", "X", "Untagged", true, false}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The trial bike's filler slides on its body's touch only, with the library's ease.
TEST_F(MotionTest, TrialFillerSlidesOnTheTrialBodysTouchOnly) {
  for (const char* toucher : {"front wheel", "motorcycle mm"}) {
    Ref<SceneObject> block = named("Block", {0, -5, 0});
    Ref<SceneObject> piece = slab3d("Filler", {0, 0, 0});
    auto& fill = piece->add<TrackFill2>();
    fill.axisToMove = "x";
    fill.objectToMove = block;
    fill.refObject = named("Mark", {6, 3, 0});
    Ref<SceneObject> body = probe3d(toucher, "Player", {0, 0.7f, 0});
    run_for(0.5);
    const bool moves = std::string(toucher) == "motorcycle mm";
    EXPECT_GT(block->transform().position().x, moves ? 5.5f : -1) << toucher;  // easeOutExpo
    EXPECT_LT(block->transform().position().x, moves ? 6 : 1e-6f) << toucher;
    for (SceneObject* o : {block.get(), piece.get(), body.get()}) SceneObject::destroy(*o);
    frames(1);
  }
}

// Three blocks start together, 0.2 s apart by their delays, and each ends on its own mark.
TEST_F(MotionTest, BlocksOfAFillerArriveOneAfterAnother) {
  Ref<SceneObject> piece = volume2d("Filler", {0, 0});
  auto& fill = piece->add<TrackFill3>();
  fill.axisToMove = "y";
  for (int i = 0; i < 3; ++i) {
    const float x = static_cast<float>(i) * 2 + 5;
    fill.objectToMove.push_back(named("Block", {x, -4, 0}));
    fill.refObject.push_back(named("Mark", {x + 100, static_cast<float>(i), 0}));
  }
  probe2d("coll_front_wheel", {0, 0});  // at 0.033 s
  auto moved = [&](int i) { return fill.objectToMove[i]->transform().position().y > -4; };
  until(0.15);
  EXPECT_TRUE(moved(0));
  EXPECT_FALSE(moved(1));
  until(0.35);
  EXPECT_TRUE(moved(1));
  EXPECT_FALSE(moved(2));
  until(0.55);
  EXPECT_TRUE(moved(2));
  until(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(fill.objectToMove[i]->transform().position().y, static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(fill.objectToMove[i]->transform().position().x, static_cast<float>(i) * 2 + 5,
                1e-4f);
  }
}

// The step slides once, and only when tagged "moveObj".
TEST_F(MotionTest, StepSlidesAwayOnceAndOnlyWhenTagged) {
  for (const char* tag : {"moveObj", "Untagged"}) {
    Ref<SceneObject> step = volume2d("Step", {0, 0}, false);
    step->set_tag(tag);
    auto& s = step->add<steps>();
    s.objectToMove = step;
    s.xPos = 3;
    Ref<SceneObject> ball = probe2d("Stone", {0, 0.6f});
    run_for(0.5);
    ball->transform().set_position({3, 0.6f, 0});
    run_for(0.5);
    const bool tagged = std::string(tag) == "moveObj";
    EXPECT_NEAR(step->transform().position().x, tagged ? 3 : 0, 1e-4f) << tag;
    EXPECT_EQ(s.colOnce, !tagged) << tag;
    SceneObject::destroy(*step);
    SceneObject::destroy(*ball);
    frames(1);
  }
}

// ---- The truck.

enum class TruckRider { Bike, BikeGoneOnTheWay, LoneWheel };

class TruckTest : public MotionTest, public ::testing::WithParamInterface<TruckRider> {
 protected:
  Ref<SceneObject> holder, bike, truck, back, front;
  truckCarrier* carrier = nullptr;

  void build(TruckRider rider) {
    truck = named("Truck", {0, 0, 0});
    Ref<SceneObject> bed = volume2d("TruckTrigger", {0, 0});
    bed->transform().set_parent(&truck->transform());
    carrier = &bed->add<truckCarrier>();
    carrier->MoveObj = truck;
    carrier->targetObj = named("TruckTarget", {2.95f, 0, 0});
    back = named("BackGate", {-1.5f, 0, 0}, &truck->transform());
    front = named("FrontGate", {1.5f, 0, 0}, &truck->transform());
    carrier->backGate = back;
    carrier->frontGate = front;
    carrier->posToIncrease = 1;
    holder = named("BikeHolder", {-3, 0, 0});
    if (rider == TruckRider::LoneWheel) {
      probe2d("coll_front_wheel", {0, 0});
      return;
    }
    bike = named("Bike_1(Clone)", {0, 0, 0}, &holder->transform());
    Ref<SceneObject> frame = named("Bike", {0, 0, 0}, &bike->transform());
    probe2d("coll_front_wheel", {0, 0}, &frame->transform());
  }
};

// The rear gate closes 2 s after the wheel boards, the truck stands 60 frames more, then drives
// 0.1 m a frame whatever the frame's length, and past its target opens the front gate and hands
// the bike back once, under the parent it had. A second boarding is ignored. A bike destroyed
// on the way, or a wheel with no bike above it, is never touched.
TEST_P(TruckTest, TimelineInFrames) {
  const TruckRider rider = GetParam();
  pf::test::LogTap log;
  build(rider);
  frames(3);
  if (bike) {
    EXPECT_EQ(bike->transform().parent(), &truck->transform());
    EXPECT_EQ(bike->transform().position(), (Vec3{0, 0, 0}));
  }
  EXPECT_TRUE(carrier->collidedOnce);
  ASSERT_TRUE(carrier->targetReference);
  // A second boarding: the wheel leaves the trigger and comes back.
  carrier->targetReference->transform().set_position(k_away);
  frames(3);
  carrier->targetReference->transform().set_position({0, 0, 0});
  int frame = 6;
  while (!carrier->canMove) {
    engine.step_frame();
    ++frame;
    ASSERT_LT(frame, 200);
  }
  EXPECT_NEAR(pf::time::now(), 2.033, 0.02);
  if (rider == TruckRider::BikeGoneOnTheWay) {
    SceneObject::destroy(*bike);
    holder->transform().set_position({-4, 0, 0});
  }
  frames(59);
  EXPECT_EQ(truck->transform().position().x, 0) << "60 still frames";
  EXPECT_NEAR(back->transform().position().y, 1, 1e-4f);
  float x = 0;
  while (truck->transform().position().x <= 2.95f) {
    engine.step_frame_real(frame % 2 ? 16'667 : 50'000);  // the frame's length makes no difference
    ++frame;
    x += 0.1f;
    ASSERT_NEAR(truck->transform().position().x, x, 1e-4f);
  }
  EXPECT_FALSE(carrier->frontGateOpen);
  frames(1);
  EXPECT_TRUE(carrier->frontGateOpen);
  frames(30);
  EXPECT_NEAR(truck->transform().position().x, x, 1e-4f);
  EXPECT_NEAR(back->transform().position().y, 1, 1e-4f) << "the rear gate moved once";
  EXPECT_NEAR(front->transform().position().y, -1, 1e-4f);
  int handed = 0;
  for (const auto& l : log.lines()) handed += l.text == "truck: bike handed back";
  EXPECT_EQ(handed, rider == TruckRider::Bike ? 1 : 0);
  if (rider == TruckRider::Bike) {
    EXPECT_EQ(bike->transform().parent(), &holder->transform());
    EXPECT_NEAR(bike->transform().position().x, x, 1e-4f) << "handed back where the truck took it";
  }
}

INSTANTIATE_TEST_SUITE_P(Riders, TruckTest,
                         ::testing::Values(TruckRider::Bike, TruckRider::BikeGoneOnTheWay,
                                           TruckRider::LoneWheel));

// ---- The spring pad rises once; every touch of the bike's body throws it.
TEST_F(MotionTest, SpringPadRisesOnceAndThrowsTheBikeBodyAtEveryTouch) {
  Ref<SceneObject> pad = slab3d("SpringPad", {0, 0, 0});
  auto& spring = pad->add<springPush>();
  spring.Delay = 0.5f;
  spring.totalTime = 1;
  spring.force = 400;
  Ref<SceneObject> stone = probe3d("Stone", "Untagged", {0, 0.7f, 0});
  until(0.45);
  EXPECT_EQ(pad->transform().position().y, 0);
  until(2);
  EXPECT_NEAR(pad->transform().position().y, 10, 1e-4f);
  stone->transform().set_position(k_away);
  Ref<SceneObject> bike = probe3d("motorcycle mm", "Player", {0, 10.7f, 0});
  auto& body = *bike->get<pf::Body3D>();
  body.clear_constraints();
  spring.bikeBody = bike;
  for (double t : {2.5, 4.0}) {
    body.set_velocity({});
    bike->transform().set_position({0, 10.7f, 0});
    until(t);
    EXPECT_GT(body.velocity().y, 1) << t;
    bike->transform().set_position(k_away);
    until(t + 0.2);
  }
  until(5);
  EXPECT_NEAR(pad->transform().position().y, 10, 1e-4f) << "rose once";
}

// ---- Carrying: only "Player" bodies ride along, and one that leaves goes back under the parent
// it had, never out of its bike.
TEST_F(MotionTest, MoverCarriesOnlyPlayerBodiesAndPutsThemBack) {
  Ref<SceneObject> carrier = named("Carrier", {0, 0, 0});
  Ref<SceneObject> lift = slab3d("Lift", {0, 0, 0});
  lift->transform().set_parent(&carrier->transform());
  lift->add<Loopmove>().isMove = false;
  Ref<SceneObject> bike = named("TrialBike", {0, 0, 0});
  Ref<SceneObject> frame = probe3d("body", "Player", {0, 0.7f, 0}, &bike->transform());
  Ref<SceneObject> crate_root = named("Crates", {0, 0, 0});
  Ref<SceneObject> crate = probe3d("Crate", "Untagged", {1, 0.7f, 0}, &crate_root->transform());
  run_for(0.2);
  EXPECT_EQ(frame->transform().parent(), &carrier->transform());
  EXPECT_TRUE(pf::is_carried(frame->transform()));
  EXPECT_NEAR(frame->transform().position().y, 0.7f, 1e-4f);
  EXPECT_EQ(crate->transform().parent(), &crate_root->transform());
  frame->transform().set_position({0, 5, 0});
  run_for(0.2);
  EXPECT_EQ(frame->transform().parent(), &bike->transform()) << "back in its bike";
  EXPECT_FALSE(pf::is_carried(frame->transform()));
  EXPECT_NEAR(frame->transform().position().y, 5, 1e-4f);
  pf::release(crate->transform());  // never carried: left where it is
  EXPECT_EQ(crate->transform().parent(), &crate_root->transform());
}

}  // namespace
