// Started and resettable pieces, physics releases and the waypoint mover, on small scenes.
#include <cmath>
#include <set>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "ride/game_controller.hpp"
#include "tests/track/track_fixture.hpp"
#include "track/bounceobj.hpp"
#include "track/bridge.hpp"
#include "track/enablegravity.hpp"
#include "track/enablerigids.hpp"
#include "track/falling_pieces.hpp"
#include "track/loopmove.hpp"
#include "track/moving_pieces.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;
using track_test::Counter;
using track_test::TrackTest;

// ---- Gravity-released sets.

struct GravitySet {
  // The fixture's handles on one built scene; the scene objects sit under `top`, apart from the
  // controller.
  GameController* gc = nullptr;
  Ref<SceneObject> top, piece;
  // Holds two entries, since the third child gets no body: the first is on a direct child of the
  // piece, the second one level deeper.
  std::vector<pf::Body2D*> bodies;
  Checktriggeraction* trigger = nullptr;
};

class GravityTest : public TrackTest {
 protected:
  // A level controller and, under one top object, a piece with two falling boxes (the second
  // one a child's child, the third child bodiless) and beside it a start trigger at x = 5.
  GravitySet build(bool trigger_on_piece = false) {
    GravitySet s;
    s.gc = &SceneObject::create("GameController")->add<GameController>();
    s.top = SceneObject::create("Top");
    s.top->transform().set_position({0, 3, 0});
    s.piece = SceneObject::create("Stack", &s.top->transform());
    s.piece->add<Enablegravity>();
    for (int i = 0; i < 3; ++i) {
      Ref<SceneObject> child = SceneObject::create("Box", &s.piece->transform());
      child->transform().set_local_position({static_cast<float>(i) + 10, static_cast<float>(i), 0});
      if (i == 2) continue;
      // The second box puts its collider and body on a grandchild, so a release or reset that
      // looked only at direct children would miss it.
      Ref<SceneObject> holder = i == 1 ? SceneObject::create("Inner", &child->transform()) : child;
      holder->add<pf::BoxCollider2D>(pf::Vec2{0.9f, 0.9f});
      s.bodies.push_back(&holder->add<pf::Body2D>());
    }
    // By default the trigger is a sibling of the piece under `top`; with the flag set it hangs on
    // the piece itself, which lets a "Reset" sent from the piece reach it.
    pf::Transform* at = trigger_on_piece ? &s.piece->transform() : &s.top->transform();
    s.trigger = &start_trigger({5, 3}, s.piece.get(), at);
    return s;
  }
};

// The wheel covers about 4.5 m at 10 m/s before it touches the trigger, so the half second runs
// out near 0.95 s. The checks at 0.5 s and 1.1 s stand on either side of that moment.
TEST_F(GravityTest, HeldFallsAfterHalfASecondAndResetRestoresEveryPoseAndTheTrigger) {
  GravitySet s = build();
  // The controller's list is filled only once a frame has run. It holds one entry for the whole
  // stack, not one per falling box.
  frames(1);
  ASSERT_EQ(s.gc->Alldynamicelements.size(), 1u);
  for (auto* b : s.bodies) EXPECT_TRUE(b->kinematic());
  const pf::Vec3 first_home = s.bodies[0]->transform().position();
  const pf::Vec3 second_home = s.bodies[1]->transform().position();
  roll("coll_front_wheel", {0, 3}, {10, 0});
  run_until(0.5);  // the wheel is through at about 0.45 s
  EXPECT_TRUE(s.trigger->Isaction);
  for (auto* b : s.bodies) EXPECT_TRUE(b->kinematic());
  run_until(1.1);
  for (auto* b : s.bodies) EXPECT_FALSE(b->kinematic());
  run_until(2);
  EXPECT_LT(s.bodies[0]->transform().position().y, first_home.y - 1);
  // The top object is moved as well, so the reset has to restore the parent's pose and not just
  // the boxes' places below it.
  s.top->transform().set_position({1, 4, 0});
  s.gc->ShowResumePage();
  EXPECT_EQ(s.top->transform().position(), (pf::Vec3{0, 3, 0}));
  for (auto* b : s.bodies) EXPECT_TRUE(b->kinematic());
  EXPECT_EQ(s.bodies[0]->transform().position(), first_home);
  EXPECT_EQ(s.bodies[1]->transform().position(), second_home);
  EXPECT_FALSE(s.trigger->Isaction);
  // A second more with no movement shows that the boxes are really held again: leftover speed or
  // gravity would have carried them off by now.
  run_until(3);
  EXPECT_NEAR(s.bodies[0]->transform().position().y, first_home.y, 1e-4);
}

// A reset within the half second puts the pose back, but the pending drop still comes.
TEST_F(GravityTest, ResetInsideTheHalfSecondStillDropsWhenItsTimeComes) {
  GravitySet s = build();
  frames(1);
  // Sending the message directly starts the half second at a known moment, without a wheel. The
  // checks then fall at 0.2 s, before the drop is due, and at 0.6 s, after it.
  s.piece->send_upwards("Startnow");
  run_for(0.2);
  s.gc->ShowResumePage();
  for (auto* b : s.bodies) EXPECT_TRUE(b->kinematic());
  run_for(0.4);
  for (auto* b : s.bodies) EXPECT_FALSE(b->kinematic());
}

// With the trigger on the piece's own object, the piece's "Reset" comes back to it; it resets
// once and sends one "Reset" per level reset.
TEST_F(GravityTest, TriggerOnItsOwnObjectResetsOnce) {
  GravitySet s = build(true);
  // The counter sits above the piece, so it sees each "Reset" that travels up; a message bouncing
  // between piece and trigger would count more than once.
  auto& above = s.top->add<Counter>();
  frames(1);
  s.gc->ShowResumePage();
  EXPECT_EQ(above.resets, 1);
}

// ---- Hops.

struct HopCase {
  // How many positions the mover is given, and in how many of the five passes the platform is
  // expected to move.
  int entries;
  int hops;
};

class HopBudget : public TrackTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(HopBudget, HopsAsOftenAsItHasEntriesReArmingBetween) {
  const HopCase c = GetParam();
  Ref<SceneObject> base = SceneObject::create("Base");
  Ref<SceneObject> platform = SceneObject::create("Platform", &base->transform());
  auto& hop = platform->add<Moveinpath>();
  hop.Ismove = true;
  hop.Timetofinish = 0.5f;
  // The entries keep their default values, because this test depends only on how many there are.
  hop.Movepos.resize(static_cast<size_t>(c.entries));
  Ref<SceneObject> point = SceneObject::create("Point");
  point->transform().set_position({0, 0, 0});
  hop.Pointmove = point;
  // The trigger and the wheel's path lie 20 units above the platform, so the wheel can start it
  // but never touch it.
  auto& trigger = start_trigger({5, 20}, platform.get(), &base->transform());
  int hops = 0;
  for (int pass = 0; pass < 5; ++pass) {
    // Each pass puts the platform at 10, 20 and so on up to 50, never at the target's x of 0, so
    // any hop shows as a change in x.
    platform->transform().set_position({static_cast<float>(10 * (pass + 1)), 0, 0});
    const float before = platform->transform().position().x;
    roll("coll_front_wheel", {0, 20}, {10, 0});
    // The wheel needs about half a second to reach the trigger and the hop takes another half, so
    // 1.5 s leaves room for both.
    run_for(1.5);
    if (platform->transform().position().x != before) ++hops;
  }
  EXPECT_EQ(hops, c.hops);
  // The count stops one short of the number of entries and never goes below zero: three entries
  // end at 2, while one or none end at 0.
  EXPECT_EQ(hop.Count, std::max(c.entries - 1, 0));
  // Once the hops are used up the trigger stays fired instead of being armed again, which is why
  // the later passes leave the platform where it was put.
  EXPECT_TRUE(trigger.Isaction);
}

// An empty list still gives one hop, the same as a single entry; three entries give three hops,
// and passes four and five do nothing.
INSTANTIATE_TEST_SUITE_P(Entries, HopBudget,
                         ::testing::Values(HopCase{0, 1}, HopCase{1, 1}, HopCase{3, 3}));

// ---- The self-propelled block.

struct PushCase {
  // The name given to the floor object, which decides whether the block may push itself along on
  // it.
  const char* floor;
  bool started;
  float speed;
  bool pushed;
};

class PushBlock : public TrackTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushBlock, PushesOnlyWhenStartedOnItsFloorAndBelowTheCap) {
  const PushCase c = GetParam();
  Ref<SceneObject> floor = SceneObject::create(c.floor);
  floor->add<pf::BoxCollider2D>(pf::Vec2{200, 1});
  Ref<SceneObject> block = SceneObject::create("Block");
  // The floor's top is at 0.5 and the block's underside at 0.49, so the two touch from the first
  // physics step without a fall.
  block->transform().set_position({0, 0.99f, 0});
  // Friction is zero here and on the floor, so only the push can change the sideways speed and an
  // unpushed block keeps the speed it was given.
  block->add<pf::BoxCollider2D>(pf::Vec2{1, 1}).set_friction(0);
  auto& body = block->add<pf::Body2D>();
  auto& push = block->add<Movefwd>();
  body.set_velocity({c.speed, 0});
  if (c.started) push.Startnow();
  floor->get<pf::BoxCollider2D>()->set_friction(0);
  run_for(0.2);
  if (c.pushed)
    EXPECT_GT(body.velocity().x, c.speed + 0.5f);
  else
    EXPECT_NEAR(body.velocity().x, c.speed, 0.05f);
}

// The first case meets all the conditions; each of the others breaks just one: not started,
// another floor name, or already moving at 6.
INSTANTIATE_TEST_SUITE_P(Conditions, PushBlock,
                         ::testing::Values(PushCase{"Constant (4)", true, 0, true},
                                           PushCase{"Constant (4)", false, 0, false},
                                           PushCase{"Other", true, 0, false},
                                           PushCase{"Constant (4)", true, 6, false}));

// ---- Bounce pad.

TEST_F(TrackTest, BouncePadReturnsAndReArmsItsTriggerASecondLater) {
  Ref<SceneObject> base = SceneObject::create("Base");
  Ref<SceneObject> pad = SceneObject::create("Pad", &base->transform());
  pad->transform().set_position({8, 0, 0});
  pad->add<Bounceobj>();
  auto& trigger = start_trigger({5, 0}, pad.get(), &base->transform());
  // The pad needs a frame at its resting place before the test moves it, since that place is what
  // it must come back to.
  frames(1);
  pad->send_upwards("Startnow");
  // No wheel rolls here, so the trigger is marked as fired by hand and the pad is lifted by hand;
  // both must be undone between 0.9 s and 1.1 s after the start.
  trigger.Isaction = true;
  pad->transform().set_position({8, 3, 0});
  run_for(0.9);
  EXPECT_TRUE(trigger.Isaction);
  run_for(0.2);
  EXPECT_FALSE(trigger.Isaction);
  EXPECT_EQ(pad->transform().position(), (pf::Vec3{8, 0, 0}));
}

// ---- Bridge plank.

TEST_F(TrackTest, BridgeFallsAfterTheRearWheelLeavesAndComesBackAtRest) {
  pf::res::add_template("Effects/TestBlast",
                        []() -> SceneObject& { return *SceneObject::create("TestBlast"); });
  Ref<SceneObject> plank = SceneObject::create("Plank");
  plank->transform().set_position({0, 0, 0});
  plank->add<pf::BoxCollider3D>(pf::Vec3{4, 0.2f, 2});
  auto& body = plank->add<pf::Body3D>();
  body.set_kinematic(true);
  body.set_gravity(false);
  auto& bridge = plank->add<Bridge>();
  Ref<SceneObject> marker = SceneObject::create("BlastMarker");
  marker->transform().set_position({0, -3, 0});
  bridge.effect = marker;
  bridge.Blast = pf::res::get_template("Effects/TestBlast");
  Ref<SceneObject> wheel = SceneObject::create("rear wheel");
  wheel->set_tag("Rearwheel");
  // The plank's top is at 0.1 and the wheel's radius is 0.4, so at 0.5 the wheel just touches it.
  // Without gravity it stays at that height as it rolls off.
  wheel->transform().set_position({0, 0.5f, 0});
  wheel->add<pf::SphereCollider3D>(0.4f);
  auto& wb = wheel->add<pf::Body3D>();
  wb.set_gravity(false);
  frames(2);
  EXPECT_FALSE(marker->active_self());
  wb.set_velocity({20, 0, 0});
  double left_at = -1;
  Ref<SceneObject> blast;
  // The blast's clone is the sign that the wheel has left, so the time is right to within a frame.
  // The two-second limit ends the loop if no blast comes.
  while (pf::time::now() < 2 && left_at < 0) {
    frames(1);
    blast = SceneObject::find("TestBlast(Clone)");
    if (blast) left_at = pf::time::now();
  }
  ASSERT_GE(left_at, 0) << "the wheel never left the plank";
  EXPECT_EQ(blast->transform().position(), (pf::Vec3{0, -3, 0}));
  // Each delay is checked from both sides: the plank is let go between 0.05 and 0.15 s, the blast
  // is gone between 1.2 and 1.3 s, and the plank is back between 6.35 and 6.45 s.
  run_until(left_at + 0.05);
  EXPECT_TRUE(body.kinematic());
  run_until(left_at + 0.15);
  EXPECT_FALSE(body.kinematic());
  run_until(left_at + 1.2);
  EXPECT_TRUE(SceneObject::find("TestBlast(Clone)"));
  run_until(left_at + 1.3);
  EXPECT_FALSE(SceneObject::find("TestBlast(Clone)"));
  EXPECT_LT(plank->transform().position().y, -1);
  run_until(left_at + 6.35);
  EXPECT_FALSE(body.kinematic());
  run_until(left_at + 6.45);
  EXPECT_TRUE(body.kinematic());
  EXPECT_FALSE(body.uses_gravity());
  EXPECT_EQ(plank->transform().position(), (pf::Vec3{0, 0, 0}));
}

// ---- Wall that blows apart: a second blast adds no second body.

TEST_F(TrackTest, WallPiecesGetOneBodyEachWhateverTheBlasts) {
  Ref<SceneObject> wall = SceneObject::create("Wall");
  for (int i = 0; i < 3; ++i) {
    Ref<SceneObject> piece = SceneObject::create("Brick", &wall->transform());
    piece->transform().set_position({0, static_cast<float>(i), 0});
    piece->add<pf::BoxCollider3D>().set_enabled(false);
  }
  Ref<SceneObject> volume = SceneObject::create("WallTrigger");
  volume->add<pf::BoxCollider3D>().set_trigger(true);
  auto& blast = volume->add<enablerigids>();
  blast.blastobj = &wall->transform();
  // This switch is shared by the whole program, so it is turned off again below to keep Space from
  // firing blasts in other tests.
  track::debug_keys = true;
  auto& input = engine.system<pf::Input>();
  // Holding and releasing the key for two frames each makes the second round a new press, so the
  // blast is asked for twice.
  for (int press = 0; press < 2; ++press) {
    input.key_down(pf::Key::Space);
    frames(2);
    input.key_up(pf::Key::Space);
    frames(2);
  }
  track::debug_keys = false;
  // The presses took 8 frames, about 0.13 s, so the bricks are still without bodies some 0.9 s
  // after the first press and have them by about 1.3 s.
  run_for(0.8);
  for (pf::Transform* t : wall->transform().children()) EXPECT_FALSE(t->object().get<pf::Body3D>());
  run_for(0.4);
  for (pf::Transform* t : wall->transform().children()) {
    EXPECT_EQ(t->object().get_all<pf::Body3D>().size(), 1u);
    EXPECT_FLOAT_EQ(t->object().get<pf::Body3D>()->mass(), 0.1f);
    EXPECT_TRUE(t->object().get<pf::Collider3D>()->enabled());
  }
}

// ---- Falling blocks: the downward push, pinned on the seed.

TEST_F(TrackTest, FallingCubeDrawsItsPushFromMinus599ToMinus200) {
  std::set<int> seen;
  pf::Random& random = engine.random();
  for (int i = 0; i < 2000; ++i) {
    // The bounds run downwards: the first is included and the second is not, so -200 can come up
    // but -600 cannot. With 2000 draws over 400 values, both ends are very likely to be seen.
    const int v = random.range(-200, -600);
    ASSERT_GE(v, -599);
    ASSERT_LE(v, -200);
    seen.insert(v);
  }
  EXPECT_TRUE(seen.count(-200));
  EXPECT_TRUE(seen.count(-599));

  Ref<SceneObject> block = SceneObject::create("Block");
  // The script sits on the child while this body is on its parent, so the piece has to find and
  // reuse it rather than add another.
  auto& kept = block->add<pf::Body3D>();
  kept.set_kinematic(true);
  block->add<pf::BoxCollider3D>();
  Ref<SceneObject> top = SceneObject::create("Top", &block->transform());
  top->add<pf::BoxCollider2D>(pf::Vec2{2, 0.5f});
  auto& cube = top->add<fallingCube>();
  cube.secsToWait = 0.1f;
  roll("coll_front_wheel", {-3, 0.3f}, {8, 0});
  run_for(0.8);
  EXPECT_EQ(block->get_all<pf::Body3D>().size(), 1u) << "the parent's own body is kept";
  // Equal to its own rounding means a whole number, so the push comes from the integer draw tested
  // above.
  EXPECT_EQ(cube.randomForce, std::round(cube.randomForce));
  EXPECT_GE(cube.randomForce, -599);
  EXPECT_LE(cube.randomForce, -200);
}

// ---- Waypoint mover.

TEST_F(TrackTest, LoopmoveNeverOvershootsAndStopsWithItsTargetBackAtTheFirst) {
  Ref<SceneObject> lift = SceneObject::create("Lift");
  auto& mover = lift->add<Loopmove>();
  mover.speed = 2;
  mover.waypointRadius = 0.01f;
  for (float x : {3.0f, 3.5f, 6.0f}) {
    Ref<SceneObject> w = SceneObject::create("Waypoint");
    w->transform().set_position({x, 0, 0});
    mover.waypoints.emplace_back(&w->transform());
  }
  frames(1);
  // A long frame moves it speed x frame time, and never past the waypoint.
  const float before = lift->transform().position().x;
  engine.step_frame_real(300'000);
  // The expected step uses the engine's own frame time, about 0.3 s here, which gives roughly 0.6
  // units at speed 2.
  EXPECT_NEAR(lift->transform().position().x - before, 2 * pf::time::delta(), 1e-4);
  // With these four the long steps add up to about 3 units, so anything the first short frame
  // added would carry the lift past the waypoint if the last step were not cut short.
  for (int i = 0; i < 4; ++i) engine.step_frame_real(300'000);
  EXPECT_NEAR(lift->transform().position().x, 3, 1e-4);
  run_for(3);
  EXPECT_NEAR(lift->transform().position().x, 6, 1e-4);
  // After the last waypoint the target index goes back to 0 and the mover switches itself off, so
  // it rests at 6 instead of looping.
  EXPECT_EQ(mover.targetwaypoint, 0);
  EXPECT_FALSE(mover.enabled());
  // Switched on again it heads for the first waypoint.
  mover.set_enabled(true);
  run_for(0.5);
  EXPECT_LT(lift->transform().position().x, 6);
}

TEST_F(TrackTest, StartTriggerSetsItsMoverGoing) {
  Ref<SceneObject> lift = SceneObject::create("Lift");
  auto& mover = lift->add<Loopmove>();
  mover.isMove = false;
  Ref<SceneObject> w = SceneObject::create("Waypoint");
  w->transform().set_position({0, 10, 0});
  mover.waypoints.emplace_back(&w->transform());
  start_trigger({5, 0}, lift.get());
  // Half a second without a wheel shows that the lift waits; the waypoint is straight above, so
  // any movement would show in y.
  run_for(0.5);
  EXPECT_EQ(lift->transform().position().y, 0);
  roll("coll_front_wheel", {0, 0}, {10, 0});
  run_for(1.5);
  EXPECT_TRUE(mover.isMove);
  EXPECT_GT(lift->transform().position().y, 0.5f);
}

// ---- Tween pieces: a new start restarts; a wide turn goes the way its sign says.

TEST_F(TrackTest, RotatorRestartsOnEachStartAndTurnsTheLongWayWhenAsked) {
  Ref<SceneObject> gate = SceneObject::create("Gate");
  auto& turn = gate->add<Rotatobjectto>();
  // The short way to the same pose would be +160, so the sign has to be kept: at half time the
  // angle is -100, read as 260, where the short way would read 80.
  turn.Anglevalue = -200;
  turn.Timetofinish = 1;
  turn.Startnow();
  run_for(0.5);
  const float halfway = gate->transform().local_euler().z;
  EXPECT_NEAR(pf::wrap_deg_360(halfway), 260, 2) << "clockwise: -100 at half time";
  turn.Startnow();  // a second start restarts from here instead of being dropped
  run_for(0.5);
  const float restarted = pf::wrap_deg_360(gate->transform().local_euler().z);
  // The restart keeps -200 as its goal and takes a full second over what is left: from -100, half
  // of the remaining -100 gives -150. Adding another -200 would have given -200 here.
  EXPECT_NEAR(restarted, pf::wrap_deg_360(-100 - 50), 2);
  // The restarted turn has half a second to go, so 0.6 s finishes it at -200, which reads as 160.
  run_for(0.6);
  EXPECT_NEAR(pf::wrap_deg_360(gate->transform().local_euler().z), 160, 0.5);
}

}  // namespace
