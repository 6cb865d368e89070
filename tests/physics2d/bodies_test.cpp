// Bodies, colliders and joints against the transforms: teleports, units, mass overrides,
// which body a collider joins, chain facing, and breaking hinges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace pf {
namespace {

// Acts on the current engine, so an Engine must exist before the call. The settings are read,
// changed and written back whole, which leaves everything but gravity as it was.
void zero_gravity() {
  Physics2DSettings s = Engine::current().system<Physics2D>().settings();
  s.gravity = {0, 0};
  Engine::current().system<Physics2D>().set_settings(s);
}

// Runs frames until at least one physics step happened; returns how many did.
int step_once(Engine& engine) {
  const uint64_t before = engine.physics_steps();
  while (engine.physics_steps() == before) engine.step_frame();
  // One frame may run several steps. Callers multiply this count by 0.02, the step length in
  // seconds, to work out the expected motion.
  return static_cast<int>(engine.physics_steps() - before);
}

TEST(Body2D, MovingTheParentTeleportsTheChildBodyAndKeepsItsVelocity) {
  Engine engine;
  zero_gravity();
  Ref<SceneObject> parent = SceneObject::create("parent");
  Ref<SceneObject> child = SceneObject::create("child", &parent->transform());
  child->transform().set_local_position({0, 5, 0});
  child->add<CircleCollider2D>(0.5f);
  auto& rb = child->add<Body2D>();
  rb.set_velocity({2, 0});
  step_once(engine);
  // Taken after the first step, so the expectations below do not depend on how many steps that
  // call ran.
  const float x0 = child->transform().position().x;

  parent->transform().set_position({10, 0, 0});
  const int steps = step_once(engine);

  // The jump of 10 comes from the parent and the rest from the kept velocity: with one step the
  // child is at x0 + 10 + 2 * 0.02 = x0 + 10.04.
  EXPECT_NEAR(child->transform().position().x, x0 + 10 + 2 * 0.02f * steps, 1e-4);
  EXPECT_NEAR(child->transform().position().y, 5, 1e-5);
  EXPECT_NEAR(rb.velocity().x, 2, 1e-5);
  // Left alone, the parent does not move it again.
  step_once(engine);
  EXPECT_NEAR(child->transform().position().x, x0 + 10 + 2 * 0.02f * (steps + 1), 1e-4);
}

TEST(Body2D, ASleepingBodyKeepsItsPoseUntilItsObjectIsMoved) {
  Engine engine;
  Ref<SceneObject> ground = SceneObject::create("ground");
  // A box of height 1 centred at -0.5 has its top at y = 0, so the unit box at 0.5 starts out
  // resting on it.
  ground->transform().set_position({0, -0.5f, 0});
  ground->add<BoxCollider2D>(Vec2{20, 1});
  Ref<SceneObject> holder = SceneObject::create("holder");
  Ref<SceneObject> box = SceneObject::create("box", &holder->transform());
  box->transform().set_local_position({0, 0.5f, 0});
  box->add<BoxCollider2D>(Vec2{1, 1});
  auto& rb = box->add<Body2D>();
  engine.run_for(2.0);
  // The rest of the test is only about a sleeping body, so it stops here if the box is still
  // awake.
  ASSERT_TRUE(rb.sleeping());
  const Vec3 rest = box->transform().position();
  for (int i = 0; i < 10; ++i) step_once(engine);
  // Compared exactly: while the body sleeps, steps must not rewrite the pose, not even by a
  // rounding error.
  EXPECT_EQ(box->transform().position(), rest);

  // Moved by code while asleep: teleported there, woken, and it falls back to the ground.
  box->transform().set_position({3, 2, 0});
  step_once(engine);
  EXPECT_FALSE(rb.sleeping());
  EXPECT_NEAR(box->transform().position().x, 3, 1e-3);
  EXPECT_LT(box->transform().position().y, 2);
  engine.run_for(2.0);
  EXPECT_NEAR(box->transform().position().y, rest.y, 0.05f);
}

TEST(Body2D, AngularVelocityIsInDegreesPerSecond) {
  Engine engine;
  zero_gravity();
  Ref<SceneObject> o = SceneObject::create("spinner");
  o->add<BoxCollider2D>(Vec2{1, 1});
  auto& rb = o->add<Body2D>();
  rb.set_angular_velocity_deg(80);
  const int steps = step_once(engine);
  EXPECT_NEAR(rb.angular_velocity_deg(), 80, 1e-3);
  // One step turns the box by 80 * 0.02 = 1.6 degrees. Had the value been taken as radians, the
  // angle would be far outside the tolerance.
  EXPECT_NEAR(o->transform().euler().z, 80 * 0.02f * steps, 1e-3);
}

TEST(Body2D, ExplicitInertiaIsAboutTheChosenCentreOfMass) {
  Engine engine;
  zero_gravity();
  Ref<SceneObject> o = SceneObject::create("bike");
  o->add<BoxCollider2D>(Vec2{1.6f, 0.4f});
  auto& rb = o->add<Body2D>();
  rb.set_mass(200);
  rb.set_inertia(100);
  rb.set_center_of_mass({-0.05f, -0.35f});
  EXPECT_NEAR(rb.mass(), 200, 1e-3);
  // Moving the centre of mass must not shift the inertia. The offset squared is 0.05² + 0.35² =
  // 0.125, which times 200 kg is 25, so an inertia measured about the object's origin would miss
  // 100 by that much.
  EXPECT_NEAR(rb.inertia(), 100, 1e-2);
  EXPECT_NEAR(rb.center_of_mass_world().y, -0.35f, 1e-5);

  rb.add_torque(1000);  // 10 rad/s² for one step
  step_once(engine);
  // 1000 / 100 = 10 rad/s², and over 0.02 s that is 0.2 rad/s or about 11.5 degrees per second.
  EXPECT_NEAR(rb.angular_velocity_deg(), rad_to_deg(10 * 0.02f), 1e-2);
  EXPECT_NEAR(rb.center_of_mass_world().y, -0.35f, 1e-4) << "turns about its centre of mass";
}

// Frozen from the start or while already falling; let go again, it falls.
TEST(Body2D, FrozenPositionStaysWhileRotationIsFree) {
  // With 0.0 the body is frozen before it has taken a step; with 0.2 it already has a falling
  // speed, which freezing must clear.
  for (double frozen_after : {0.0, 0.2}) {
    SCOPED_TRACE(frozen_after);
    Engine engine;
    Ref<SceneObject> o = SceneObject::create("pinned");
    o->transform().set_position({1, 2, 0});
    o->add<BoxCollider2D>(Vec2{1, 1});
    auto& rb = o->add<Body2D>();
    rb.set_angular_velocity_deg(90);
    if (frozen_after > 0) engine.run_for(frozen_after);
    const Vec2 at = to_vec2(o->transform().position());
    const float turned = o->transform().euler().z;
    rb.set_freeze_position(true);
    engine.run_for(0.5);
    // Exact equality, since a frozen position may not creep at all, while the angle below goes on
    // changing.
    EXPECT_EQ(to_vec2(o->transform().position()), at);
    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
    // 90 degrees per second over 0.5 s adds 45 to the angle read at the moment of freezing.
    EXPECT_NEAR(o->transform().euler().z, turned + 45, 1.0f);

    rb.set_freeze_position(false);
    engine.run_for(0.2);
    // Falling from rest for 0.2 s covers about 0.5 * 9.8 * 0.04 = 0.2, twice what is asked for.
    EXPECT_LT(o->transform().position().y, at.y - 0.1f);
  }
}

// Turned in place by code, then moved without turning: the shape follows both, on a turning body
// (whose pose the write-back left since) and on static ground of its own.
TEST(Collider2D, TurnedThenMovedByCodeTheShapeFollowsBoth) {
  for (bool with_body : {true, false}) {
    SCOPED_TRACE(with_body ? "body" : "static");
    Engine engine;
    zero_gravity();
    Ref<SceneObject> o = SceneObject::create("plank");
    o->add<BoxCollider2D>(Vec2{4, 0.2f});
    const float spin = with_body ? 30.0f : 0.0f;  // deg/s
    if (with_body) o->add<Body2D>().set_angular_velocity_deg(spin);
    step_once(engine);
    // Casts down from y = 3 to y = -2 at the given x and so reads the height of the plank's top
    // there. An empty hit means the plank does not cover that x.
    auto top_at = [](float x) { return raycast_2d({x, 3}, {0, -1}, 5); };
    // Lying flat, the plank covers x from -2 to 2 with its top at 0.1. The tolerance leaves room
    // for the slight tilt the spinning case has after its first step.
    ASSERT_NEAR(top_at(1.5f).point.y, 0.1f, 0.1f) << "lying flat";

    o->transform().set_rotation(angle_axis(90, Vec3{0, 0, 1}));
    int steps = step_once(engine);
    // Upright, the plank is only 0.2 wide and reaches up to y = 2, so x = 1.5 is now empty and x =
    // 0 finds the high end.
    EXPECT_FALSE(top_at(1.5f)) << "stood up";
    EXPECT_NEAR(top_at(0).point.y, 2, 0.1f);

    o->transform().set_position({5, 0, 0});
    steps += step_once(engine);
    EXPECT_NEAR(top_at(5).point.y, 2, 0.1f) << "still standing where it was moved to";
    // A plank that had fallen back to its flat pose would cover x from 3 to 7 and be hit here.
    EXPECT_FALSE(top_at(6.5f));
    // The step count starts at the turn, since that call set the angle to 90. Two steps at 30
    // degrees per second give 90 + 1.2; the static plank stays at 90.
    EXPECT_NEAR(o->transform().euler().z, 90 + spin * 0.02f * steps, 1e-2);
  }
}

TEST(PolygonCollider2D, ManyCornersAreSplitIntoPiecesCoveringTheOutline) {
  for (int corners : {6, 12, 20}) {
    SCOPED_TRACE(corners);
    Engine engine;
    SceneObject::create("ground")->add<EdgeChainCollider2D>(std::vector<Vec2>{{-5, 0}, {5, 0}});
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
      const float a = 2 * k_pi * static_cast<float>(i) / static_cast<float>(corners);
      outline.push_back({std::cos(a), std::sin(a)});
    }
    Ref<SceneObject> o = SceneObject::create("wheel");
    o->transform().set_position({0, 1.5f, 0});
    o->add<PolygonCollider2D>(outline);
    auto& rb = o->add<Body2D>();
    // Area of a regular polygon with corners at distance 1 from its centre: for 12 corners, 0.5 *
    // 12 * sin(30°) = 3. With the default density the mass equals this area, so pieces that
    // overlap or leave a gap would show up in it.
    const float area =
        0.5f * static_cast<float>(corners) * std::sin(2 * k_pi / static_cast<float>(corners));
    EXPECT_NEAR(rb.mass(), area, 1e-3);
    EXPECT_NEAR(rb.center_of_mass_world().x, 0, 1e-4);
    engine.run_for(2.0);
    // The flattest outline, with 6 corners, has its sides cos(30°) = 0.87 from the centre, so a
    // polygon lying on a side stays above 0.8 in each case.
    EXPECT_GT(o->transform().position().y, 0.8f) << "rests on the ground instead of sinking";
  }
}

TEST(Collider2D, JoinsABodyMadeAfterItAndFallsBackToStaticWithoutOne) {
  Engine engine;
  Ref<SceneObject> o = SceneObject::create("thing");
  auto& circle = o->add<CircleCollider2D>(0.5f);
  ASSERT_TRUE(circle.in_world());
  EXPECT_EQ(circle.body(), nullptr);

  auto& rb = o->add<Body2D>();
  EXPECT_EQ(circle.body(), &rb);
  // Radius 0.5 gives an area of pi * 0.25, about 0.785, although the circle existed before the
  // body did.
  EXPECT_NEAR(rb.mass(), k_pi * 0.25f, 1e-4) << "mass comes from the joined collider";
  engine.run_for(0.5);
  const float fallen = o->transform().position().y;
  EXPECT_LT(fallen, -0.5f);

  rb.set_enabled(false);
  engine.run_for(0.5);
  EXPECT_EQ(circle.body(), nullptr);
  // With its body off, the circle is static, so the height must be exactly the one it had fallen
  // to.
  EXPECT_EQ(o->transform().position().y, fallen);
  // Shows that the collider was put back where the body left it and not where it was first
  // created: the ray meets its top 1.5 below the start.
  const Hit2D hit = raycast_2d({0, fallen + 2}, {0, -1}, 3);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &circle);

  rb.set_enabled(true);
  EXPECT_EQ(circle.body(), &rb);
  engine.run_for(0.2);
  EXPECT_LT(o->transform().position().y, fallen);
}

TEST(EdgeChainCollider2D, HoldsABallDroppedOnItWhicheverWayThePointsRun) {
  const std::vector<Vec2> square_ccw{{-5, -2}, {5, -2}, {5, 0}, {-5, 0}};
  // Reading the corners backwards gives the same square with the opposite winding.
  std::vector<Vec2> square_cw(square_ccw.rbegin(), square_ccw.rend());
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    bool loop;
  };
  // In each case the top surface is at y = 0, so one expected resting height serves all of them.
  // The loops have it as the upper edge of the square.
  const Case cases[] = {
      {"line left to right", {{-5, 0}, {5, 0}}, false},
      {"line right to left", {{5, 0}, {0, 0}, {-5, 0}}, false},
      {"loop counter-clockwise", square_ccw, true},
      {"loop clockwise", square_cw, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    SceneObject::create("ground")->add<EdgeChainCollider2D>(c.points, c.loop);
    Ref<SceneObject> ball = SceneObject::create("ball");
    ball->transform().set_position({0.5f, 2, 0});
    ball->add<CircleCollider2D>(0.3f);
    ball->add<Body2D>();
    engine.run_for(2.0);
    EXPECT_NEAR(ball->transform().position().y, 0.3f + EdgeChainCollider2D::k_skin, 0.02f);
  }
}

TEST(HingeJoint2D, BreaksWhenPulledHarderThanItsBreakForce) {
  // A break force of 0 means the hinge does not break; 50 is below the 98 N that the hanging
  // weight pulls with.
  for (float break_force : {0.0f, 50.0f}) {
    SCOPED_TRACE(break_force);
    Engine engine;
    Ref<SceneObject> hook = SceneObject::create("hook");
    hook->add<Body2D>().set_type(BodyType2D::Static);
    Ref<SceneObject> weight = SceneObject::create("weight");
    weight->transform().set_position({0, -1, 0});
    weight->add<BoxCollider2D>(Vec2{0.5f, 0.5f}).set_density(40);  // 10 kg: 98 N hanging
    auto& rb = weight->add<Body2D>();
    auto& hinge = hook->add<HingeJoint2D>();
    hinge.set_break_force(break_force);
    hinge.set_connected_body(&rb);
    ASSERT_TRUE(hinge.in_world());

    engine.run_for(1.0);

    const bool should_break = break_force > 0;
    EXPECT_EQ(hinge.in_world(), !should_break);
    EXPECT_EQ(hinge.broken(), should_break);
    // A held weight stays near -1. Let go, it drops several units within the second, so -2
    // separates the two outcomes.
    EXPECT_EQ(weight->transform().position().y < -2, should_break);
    if (should_break) {
      // Switching it off and on pins the weight again where it now hangs.
      hinge.set_enabled(false);
      // The limit has to go before the hinge is switched on again, or the same 98 N would exceed
      // it once more.
      hinge.set_break_force(0);
      hinge.set_enabled(true);
      EXPECT_TRUE(hinge.in_world());
    }
  }
}

// A hinge waits for its connected body: made when the body comes into the world, and made again
// when the body is switched off and on.
TEST(HingeJoint2D, IsMadeWhenItsConnectedBodyComesAndAgainWhenItComesBack) {
  Engine engine;
  Ref<SceneObject> hook = SceneObject::create("hook");
  hook->add<Body2D>().set_type(BodyType2D::Static);
  Ref<SceneObject> weight = SceneObject::create("weight");
  weight->transform().set_position({0, -1, 0});
  weight->add<BoxCollider2D>(Vec2{0.5f, 0.5f});
  auto& rb = weight->add<Body2D>();
  // Switched off before the hinge learns of it, so the hinge has nothing to attach to when it is
  // added.
  rb.set_enabled(false);
  auto& hinge = hook->add<HingeJoint2D>();
  hinge.set_connected_body(&rb);
  engine.run_for(0.2);
  EXPECT_FALSE(hinge.in_world());

  // The first round covers a body that was not yet in the world when the hinge was set up, the
  // second one that was there and left.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    rb.set_enabled(true);
    engine.run_for(1.0);
    EXPECT_TRUE(hinge.in_world());
    // Without the hinge the weight would fall about 5 units in this second.
    EXPECT_NEAR(weight->transform().position().y, -1, 0.05f) << "hangs from the hook";
    rb.set_enabled(false);
    // Checked with no frame in between: the hinge leaves the world together with its body.
    EXPECT_FALSE(hinge.in_world());
    // Puts the weight back at its starting place, so the next round makes the hinge from the same
    // layout as the first.
    weight->transform().set_position({0, -1, 0});
  }
}

}  // namespace
}  // namespace pf
