// Render state: material instances, animator parameters and particle play state.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/scene_object.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

// The tests change render components through their setters and read the state back, with no canvas
// or pixels involved. The material and animator tests run no frames: an instance appears when it
// is asked for, and the damped float takes its time step as an argument. Only the particle test
// moves the engine's clock, so its order of time scale changes and runs matters.
class RenderStateTest : public test::TestWorld {};

TEST_F(RenderStateTest, MaterialInstanceIsPerObjectAndLeavesTheSharedOneAlone) {
  auto belt = std::make_shared<Material>();
  belt->name = "Belt";
  belt->color = {0.5f, 0.5f, 0.5f, 1};
  Ref<SceneObject> a = SceneObject::create("A");
  Ref<SceneObject> b = SceneObject::create("B");
  MeshRenderer& ra = a->add<MeshRenderer>();
  MeshRenderer& rb = b->add<MeshRenderer>();
  ra.set_shared_materials({belt});
  rb.set_shared_materials({belt});

  Material* inst = ra.material(0);
  ASSERT_NE(inst, nullptr);
  EXPECT_EQ(inst->name, "Belt (Instance)");
  EXPECT_EQ(ra.material(0), inst);  // made once
  inst->color = {1, 0, 0, 1};
  inst->set_main_texture_offset({0.25f, 0});
  // These checks follow the writes to inst, so they would fail if material(0) had handed out the
  // shared material itself.
  EXPECT_EQ(belt->name, "Belt");
  EXPECT_EQ(belt->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(belt->main_texture_offset(), (Vec2{}));
  EXPECT_EQ(ra.drawn_material(0), inst);
  EXPECT_EQ(rb.drawn_material(0), belt.get());
  EXPECT_EQ(ra.material(1), nullptr);

  // A copied object gets its own instance, not the original's.
  Ref<SceneObject> copy = SceneObject::copy(*a);
  Renderer* rc = copy->get<Renderer>();
  ASSERT_NE(rc, nullptr);
  // Fatal on purpose: with a shared instance, the blue written below would land on the original's.
  ASSERT_NE(rc->material(0), inst);
  EXPECT_EQ(rc->material(0)->color, inst->color);
  rc->material(0)->color = {0, 0, 1, 1};
  EXPECT_EQ(inst->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(rc->shared_material(0), belt.get());
}

TEST_F(RenderStateTest, DampedFloatApproachesTheTargetTheSameAtAnyFrameRate) {
  Ref<SceneObject> o = SceneObject::create("Rider");
  Animator& fast = o->add<Animator>();
  // Each animator keeps its own "Lean", so this one also starts from 0.
  Animator& slow = o->add<Animator>();
  float previous = 0;
  for (int i = 0; i < 60; ++i) {
    fast.set_float_damped("Lean", 2, 0.25f, 1 / 60.0f);
    const float v = fast.get_float("Lean");
    EXPECT_GT(v, previous);
    EXPECT_LT(v, 2);
    previous = v;
  }
  for (int i = 0; i < 30; ++i) slow.set_float_damped("Lean", 2, 0.25f, 1 / 30.0f);
  // The expected value is about 1.9634. Moving by a plain dt / damp share each frame would give
  // about 1.968 at 60 steps and 1.973 at 30, both outside the tolerance.
  EXPECT_NEAR(fast.get_float("Lean"), 2 * (1 - std::exp(-4.0f)), 1e-4);  // 1 s is 4 damp times
  EXPECT_NEAR(slow.get_float("Lean"), fast.get_float("Lean"), 1e-4);

  // A damp time of 0 jumps to the target in one call.
  fast.set_float_damped("Lean", -1, 0, 1 / 60.0f);
  EXPECT_EQ(fast.get_float("Lean"), -1);
}

TEST_F(RenderStateTest, TriggersStayPendingUntilConsumedAndAreLogged) {
  Ref<SceneObject> o = SceneObject::create("Rider");
  Animator& anim = o->add<Animator>();
  anim.set_trigger("Jump");
  anim.set_trigger("Jump");
  anim.set_trigger("Crash");
  anim.reset_trigger("Crash");
  EXPECT_TRUE(anim.trigger_pending("Jump"));
  EXPECT_FALSE(anim.trigger_pending("Crash"));
  // Two sets leave one pending trigger, so a single consume clears it. The history still lists
  // each set, even the one that was reset.
  EXPECT_TRUE(anim.consume_trigger("Jump"));
  EXPECT_FALSE(anim.consume_trigger("Jump"));
  EXPECT_EQ(anim.trigger_history(), (std::vector<std::string>{"Jump", "Jump", "Crash"}));
}

TEST_F(RenderStateTest, ParticlesStopAfterTheirDurationInGameTimeUnlessLooping) {
  Ref<SceneObject> o = SceneObject::create("Dust");
  ParticleSystem& once = o->add<ParticleSystem>();
  once.duration_s = 0.5f;
  ParticleSystem& loop = o->add<ParticleSystem>();
  loop.duration_s = 0.5f;
  loop.looping = true;
  EXPECT_TRUE(once.playing());  // play on enable

  engine.set_time_scale(0);
  run_for(1.0);
  EXPECT_TRUE(once.playing());
  engine.set_time_scale(1);
  // 0.4 s of game time is short of the 0.5 s duration and 0.6 s is past it; the frozen second
  // counts for nothing.
  run_for(0.4);
  EXPECT_TRUE(once.playing());
  run_for(0.2);
  EXPECT_FALSE(once.playing());
  EXPECT_TRUE(loop.playing());

  o->set_active(false);
  EXPECT_FALSE(loop.playing());
}

}  // namespace
}  // namespace pf
