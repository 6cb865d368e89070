// Start triggers, the "Startnow" and "Reset" messages, the opponent's steering volumes, the
// dynamic-object kinds and bounce pads, on small scenes built here.
#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/animator.hpp"
#include "ride/rbike.hpp"
#include "ride/rbike_opponent.hpp"
#include "tests/track/track_fixture.hpp"
#include "track/check_dyanmicobjects.hpp"
#include "track/checkcamtrigger.hpp"
#include "track/checktriggeraction.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;
using track_test::Counter;
using track_test::TrackTest;

struct EntryCase {
  const char* collider;
  bool armed;
  // The number of "Startnow" messages expected at the piece after one pass.
  int starts;
};

class StartTriggerEntry : public TrackTest, public ::testing::WithParamInterface<EntryCase> {};

// Only the player's front wheel fires an armed trigger; a fired one waits for "Reset".
TEST_P(StartTriggerEntry, StartsOnlyOnAnArmedFrontWheelEntry) {
  const EntryCase c = GetParam();
  Ref<SceneObject> piece = SceneObject::create("Piece");
  auto& counter = piece->add<Counter>();
  auto& trigger = start_trigger({5, 0}, piece.get());
  // Isaction is true once a trigger has fired, so an armed one has it false.
  trigger.Isaction = !c.armed;
  // The trigger spans x 4.5 to 5.5. At 6 m/s the ball of radius 0.3 touches it after 4.2 m, at 0.7
  // s, and is clear after 5.8 m, at about 0.97 s, so 1.5 s holds one whole pass.
  roll(c.collider, {0, 0}, {6, 0});
  run_for(1.5);
  EXPECT_EQ(counter.starts, c.starts);
  // True either because this pass fired it or because it began as fired; an armed trigger met by
  // another collider must still be armed.
  EXPECT_EQ(trigger.Isaction, c.starts == 1 || !c.armed);
  // "Reset" arms it again: the next front-wheel pass starts the piece once more.
  piece->send_upwards("Reset");
  // The trigger has no parent and is not above the piece, so the message sent up from the piece
  // cannot reach it and it needs its own.
  trigger.object().send_upwards("Reset");
  EXPECT_FALSE(trigger.Isaction);
}

INSTANTIATE_TEST_SUITE_P(Colliders, StartTriggerEntry,
                         ::testing::Values(EntryCase{"coll_front_wheel", true, 1},
                                           EntryCase{"coll_front_wheel", false, 0},
                                           EntryCase{"coll_rear_wheel", true, 0},
                                           EntryCase{"coll_rear_wheel", false, 0},
                                           EntryCase{"BikeCollisionBody", true, 0},
                                           EntryCase{"BikeCollisionBody", false, 0},
                                           EntryCase{"opp_front_wheel", true, 0},
                                           EntryCase{"opp_front_wheel", false, 0}),
                         [](const auto& info) {
                           // The suffix keeps the test names unique, as each collider name appears
                           // once armed and once fired.
                           return std::string(info.param.collider) +
                                  (info.param.armed ? "_armed" : "_fired");
                         });

TEST_F(TrackTest, ReArmedTriggerFiresAgainOnTheNextPass) {
  Ref<SceneObject> piece = SceneObject::create("Piece");
  auto& counter = piece->add<Counter>();
  auto& trigger = start_trigger({5, 0}, piece.get());
  Ref<SceneObject> wheel = roll("coll_front_wheel", {0, 0}, {6, 0});
  run_for(1.5);
  trigger.object().send_upwards("Reset");
  // The ball is at about x 9 by now, well clear of the trigger, so putting it back makes a fresh
  // entry. Only its position is set: the second pass relies on it still rolling at 6 m/s.
  wheel->transform().set_position({0, 0, 0});
  run_for(1.5);
  EXPECT_EQ(counter.starts, 2);
}

// "Startnow" goes from the reference object up to the top, to every receiver on the way, and
// to nothing beside or below it.
TEST_F(TrackTest, StartnowClimbsFromTheReferenceObject) {
  Ref<SceneObject> top = SceneObject::create("Top");
  Ref<SceneObject> mid = SceneObject::create("Mid", &top->transform());
  Ref<SceneObject> ref = SceneObject::create("Ref", &mid->transform());
  Ref<SceneObject> below = SceneObject::create("Below", &ref->transform());
  Ref<SceneObject> beside = SceneObject::create("Beside", &mid->transform());
  // The reference object carries two counters, which shows that the message reaches each receiver
  // on an object and does not stop at the first.
  std::vector<Counter*> on_path = {&top->add<Counter>(), &mid->add<Counter>(), &ref->add<Counter>(),
                                   &ref->add<Counter>()};
  auto& under = below->add<Counter>();
  auto& aside = beside->add<Counter>();
  start_trigger({5, 0}, ref.get());
  roll("coll_front_wheel", {0, 0}, {6, 0});
  run_for(1.5);
  for (Counter* c : on_path) EXPECT_EQ(c->starts, 1);
  EXPECT_EQ(under.starts, 0);
  EXPECT_EQ(aside.starts, 0);
}

TEST_F(TrackTest, RightCtrlFiresArmedTriggersOnlyWithDebugKeys) {
  Ref<SceneObject> piece = SceneObject::create("Piece");
  auto& counter = piece->add<Counter>();
  auto& trigger = start_trigger({5, 0}, piece.get());
  auto& input = engine.system<pf::Input>();
  input.key_down(pf::Key::RightCtrl);
  frames(2);
  // The key is released before debug keys go on, so that the next key_down is a new press and not
  // the old one still held.
  input.key_up(pf::Key::RightCtrl);
  frames(2);
  EXPECT_EQ(counter.starts, 0);
  track::debug_keys = true;
  input.key_down(pf::Key::RightCtrl);
  frames(2);
  // The flag is shared by the whole program and not owned by the test, so it goes back off before
  // the checks. The press was held for two frames and must still count as one start.
  track::debug_keys = false;
  EXPECT_EQ(counter.starts, 1);
  EXPECT_TRUE(trigger.Isaction);
}

// ---- The opponent's steering volumes.

struct SteerCase {
  const char* collider_tag;
  const char* volume_tag;
  // Expected only when both tags fit; each of the other two cases spoils one of them.
  bool steered;
};

class SteeringVolume : public TrackTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringVolume, SetsTheFlagsAndSpeedOnlyForTheOpponentInAnAiVolume) {
  const SteerCase c = GetParam();
  // This bike floats at y -50 and never touches the volume. The ball that enters only bears the
  // tag, so the flags must reach the opponent by another way than the collider that came in.
  RBikeOpponent& opponent = lone_opponent();
  Ref<SceneObject> volume = SceneObject::create("Steer");
  volume->set_tag(c.volume_tag);
  volume->transform().set_position({5, 0, 0});
  volume->add<pf::BoxCollider2D>(pf::Vec2{1, 4}).set_trigger(true);
  auto& steer = volume->add<Checkcamtrigger>();
  steer.make_back = steer.make_leanleft = true;
  steer.ClearForce_ai = true;
  Ref<SceneObject> rider = roll("RiderBody", {0, 0}, {3, 0});
  rider->set_tag(c.collider_tag);
  // At 3 m/s the ball is in the volume from about 1.4 to 1.9 s. The run must stay under four
  // seconds, because the opponent's throttle flag then comes on by itself and would break the
  // check on Ai_control_front.
  run_for(3);
  EXPECT_EQ(opponent.Ai_control_back, c.steered);
  EXPECT_EQ(opponent.Ai_control_leftlean, c.steered);
  EXPECT_FALSE(opponent.Ai_control_front);
  if (c.steered) {
    // The bike began at rest without gravity, so this speed can only come from the volume.
    EXPECT_FLOAT_EQ(opponent.body->velocity().x, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Tags, SteeringVolume,
                         ::testing::Values(SteerCase{"Opponent", "Ai_trig", true},
                                           SteerCase{"Untagged", "Ai_trig", false},
                                           SteerCase{"Opponent", "Booster", false}),
                         [](const auto& info) {
                           return std::string(info.param.collider_tag) + "_in_" +
                                  info.param.volume_tag;
                         });

// In this order: upright, then the push along the (now level) axis, then the x speed.
TEST_F(TrackTest, ResetControlsRotStraightensPushesThenSetsTheSpeed) {
  RBikeOpponent& opponent = lone_opponent();
  frames(2);
  opponent.transform().set_euler({0, 0, 30});
  opponent.body->set_velocity({3, 2});
  // Upright and speed are asked for, the push is not: the tilt goes from 30 to 0 and x from 3 to
  // 10, while y keeps its 2.
  opponent.resetControls_rot(true, false, true);
  EXPECT_NEAR(opponent.tilt(), 0, 1e-3);
  EXPECT_FLOAT_EQ(opponent.body->velocity().x, 10);
  EXPECT_FLOAT_EQ(opponent.body->velocity().y, 2);
  EXPECT_FALSE(opponent.Isbooster);
  // A push of 2000 N for one 0.02 s step on 50 kg adds 0.8 m/s along the bike.
  opponent.body->set_velocity({0, 0});
  // The direction is set by hand along world x, so the whole push shows up in velocity x.
  opponent.BikeDirection = {1, 0};
  opponent.resetControls_rot(false, true, false);
  EXPECT_TRUE(opponent.Isbooster);
  // A force changes the velocity only when physics steps, so one frame must pass before it is
  // read.
  frames(1);
  EXPECT_NEAR(opponent.body->velocity().x, 2000 * 0.02f / 50, 0.02);
}

TEST_F(TrackTest, OpponentThrottleFlagComesOnFourSecondsIn) {
  RBikeOpponent& opponent = lone_opponent();
  // 3.9 s and then 4.1 s bracket the moment at which the flag comes on.
  run_for(3.9);
  EXPECT_FALSE(opponent.Ai_control_front);
  run_for(0.2);
  EXPECT_TRUE(opponent.Ai_control_front);
  // The flags become inputs only through AiControls, which nothing calls by itself.
  EXPECT_EQ(opponent._vertical, 0);
  opponent.AiControls();
  EXPECT_FLOAT_EQ(opponent._vertical, 0.1f);
}

// ---- Booster and flame volumes look at the collider's name.

TEST_F(TrackTest, BoosterAndFlameFireForThePlayersFrontWheelOnly) {
  RBike& bike = lone_bike();
  Ref<SceneObject> boost = SceneObject::create("Boost");
  boost->set_tag("Booster");
  boost->transform().set_position({5, 0, 0});
  boost->add<pf::BoxCollider2D>(pf::Vec2{1, 4}).set_trigger(true);
  boost->add<Checkcamtrigger>();
  roll("opp_front_wheel", {0, 0}, {6, 0});
  // After 1.5 s this ball has rolled through and out to x 9, so it is no longer in the volume when
  // the player's wheel comes.
  run_for(1.5);
  EXPECT_FALSE(bike.Isbooster) << "the opponent's wheel must not boost the player";
  roll("coll_front_wheel", {0, 0}, {6, 0});
  // There is no ground in this scene, so the rear ray's hit is filled in by hand with the bike's
  // own box.
  bike.rayHit_back.collider = bike.body->object().get<pf::Collider2D>();  // on the ground
  run_for(1.5);
  EXPECT_TRUE(bike.Isbooster);
}

// ---- Dynamic-object kinds.

struct JumpCase {
  Typeofobject kind;
  // Also the speed gained in m/s, whatever the mass: 20 per kg on the 50 kg bike is 1000 N s,
  // which gives 20 m/s.
  float per_kg;
  const char* trigger;
};

class JumpKind : public TrackTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpKind, ThrowsThePlayersBikeUpByItsMass) {
  const JumpCase c = GetParam();
  RBike& bike = lone_bike();
  frames(1);
  // Turning the bike tells its own up from the world's: a throw along world y would show in
  // velocity y, which must stay 0.
  bike.transform().set_euler({0, 0, 90});  // the bike's up is world -x
  Ref<SceneObject> volume = SceneObject::create("Jump");
  auto& jump = volume->add<CheckDyanmicobjects>();
  jump._Currentobjecttype = c.kind;
  jump.Jumpanim = &volume->add<pf::Animator>();
  // Called directly and read with no frame between, so the velocity must change within the call
  // and the animator's trigger is still pending when checked.
  jump.CheckObjectBehaviournow();
  EXPECT_NEAR(bike.body->velocity().x, -c.per_kg, 1e-3);
  EXPECT_NEAR(bike.body->velocity().y, 0, 1e-3);
  EXPECT_TRUE(jump.Jumpanim->trigger_pending(c.trigger));
}

INSTANTIATE_TEST_SUITE_P(Kinds, JumpKind,
                         ::testing::Values(JumpCase{Typeofobject::Normaljump, 20, "Normaljump"},
                                           JumpCase{Typeofobject::Heavyjump, 70, "Heavyjump"}));

// A second firing moves the barrels' switch-off to 10 s after it.
TEST_F(TrackTest, BlastsetFiredTwiceHidesTheBarrelsTenSecondsAfterTheSecond) {
  Ref<SceneObject> volume = SceneObject::create("Blast");
  auto& blast = volume->add<CheckDyanmicobjects>();
  blast._Currentobjecttype = Typeofobject::Blastset;
  Ref<SceneObject> barrel = SceneObject::create("Barrel");
  barrel->add<pf::BoxCollider3D>();
  auto& body = barrel->add<pf::Body3D>();
  body.set_kinematic(true);
  blast.Barellobjs = {&body};
  blast.CheckObjectBehaviournow();
  // Firing frees the barrel at once; hiding it is the delayed part.
  EXPECT_FALSE(body.kinematic());
  // The first firing alone would hide the barrel at 10 s. The second, at 4 s, moves that to 14 s,
  // and the checks at 13 s and 14.2 s stand on either side of it.
  run_for(4);
  blast.CheckObjectBehaviournow();
  run_for(9);
  EXPECT_TRUE(barrel->active_self()) << "13 s after the first firing, 9 s after the second";
  run_for(1.2);
  EXPECT_FALSE(barrel->active_self());
}

// The bike's 3D body carries the watcher; a "Dynamictriggers" volume it passes fires its kind.
TEST_F(TrackTest, BikeBodyPassingADynamicVolumeFiresIt) {
  Ref<SceneObject> ball = SceneObject::create("Ball");
  // The ball is out of the bike's path, which ends at x 9.75, so no contact can be what frees it.
  ball->transform().set_position({20, 5, 0});
  ball->add<pf::SphereCollider3D>(0.5f);
  auto& sphere = ball->add<pf::Body3D>();
  sphere.set_kinematic(true);
  Ref<SceneObject> volume = SceneObject::create("Drop");
  volume->set_tag("Dynamictriggers");
  volume->transform().set_position({5, 0, 0});
  volume->add<pf::BoxCollider3D>(pf::Vec3{1, 4, 4}).set_trigger(true);
  // The kind is left at its default, which is the one that releases Sphereobj.
  auto& drop = volume->add<CheckDyanmicobjects>();
  drop.Sphereobj = &sphere;
  Ref<SceneObject> bike = SceneObject::create("BikeBody");
  bike->add<pf::BoxCollider3D>(pf::Vec3{1, 0.5f, 0.5f});
  bike->add<Checktrigger>();
  // Steps of 0.25 m are small against the 1 m volume. With half a metre of bike and half a metre
  // of volume, the boxes meet from x 4 to 6, which is about eight frames, so the pass cannot be
  // jumped over.
  for (int i = 0; i < 40; ++i) {
    bike->transform().set_position({0.25f * static_cast<float>(i), 0, 0});
    frames(1);
  }
  EXPECT_FALSE(sphere.kinematic());
}

}  // namespace
