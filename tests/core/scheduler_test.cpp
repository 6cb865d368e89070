// Timed calls, routines and messages by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

// Checks work that runs later or is reached by name: delayed and repeating calls, messages sent up
// the hierarchy, and coroutine routines. Counter and Runner register their methods under strings
// and record what ran, while the tests move game time with frames() and run_for() and compare the
// counts. Pending calls go away with their component, whereas a routine is tied to the component
// that started it and ends when that component's object is switched off.
class Counter : public Copyable<Counter> {
 public:
  Counter() {
    expose("Tick", &Counter::Tick);
    expose("Once", &Counter::Once);
    expose("StopSelf", &Counter::StopSelf);
    expose("Reset", &Counter::Reset);
  }
  void Tick() { ticks.push_back(time::frame_count()); }
  void Once() { ++once; }
  void StopSelf() {
    ++once;
    cancel_calls("StopSelf");
  }
  void Reset() {
    ++resets;
    // One message from the child gives the root two calls: one from the original send passing
    // upward, one from the child's own re-send made here. The child is already handling the
    // message, so it is not entered again and stays at one.
    object().send_upwards("Reset");  // would recurse forever without the guard
  }
  std::vector<uint64_t> ticks;
  int once = 0;
  int resets = 0;
};

using Scheduling = test::TestWorld;

TEST_F(Scheduling, TimedCallsRunOnInactiveObjectsAndCancelByName) {
  auto obj = SceneObject::create("a");
  auto& c = obj->add<Counter>();
  c.call_later("Once", 0.1f);
  c.call_later("Once", 0.2f);
  c.call_later("Tick", 0.2f);
  obj->set_active(false);
  run_for(0.15);
  EXPECT_EQ(c.once, 1);
  // Removes the call due at 0.2 s, while "Tick", due at the same time, stays pending because
  // cancelling goes by name.
  c.cancel_calls("Once");
  EXPECT_TRUE(c.is_calling("Tick"));
  run_for(0.2);
  EXPECT_EQ(c.once, 1);
  EXPECT_EQ(c.ticks.size(), 1u);
}

TEST_F(Scheduling, ZeroDelayRunsAtTheNextFrameNotInTheCall) {
  auto& c = SceneObject::create("a")->add<Counter>();
  frames(1);
  c.call_later("Tick", 0);
  EXPECT_TRUE(c.ticks.empty());
  frames(1);
  ASSERT_EQ(c.ticks.size(), 1u);
  // The recorded frame number equals the current one, so the call ran within the frame just
  // stepped.
  EXPECT_EQ(c.ticks[0], engine.frame());
}

TEST_F(Scheduling, RepeatingCallsCatchUpAndCanCancelThemselves) {
  auto& c = SceneObject::create("a")->add<Counter>();
  c.call_repeating("Tick", 0, 0.01f);  // shorter than a frame: runs per period passed
  run_for(1.0);
  // One second holds about 100 periods of 0.01 s, far more than it has frames, so some frames must
  // run the call more than once. The margin of 2 allows for the periods at either end.
  EXPECT_NEAR(static_cast<double>(c.ticks.size()), 100.0, 2.0);
  c.cancel_calls("Tick");
  c.call_repeating("StopSelf", 0.1f, 0.1f);
  run_for(1.0);
  // Without the cancel from inside the call, a 0.1 s period would have run about ten times in this
  // second.
  EXPECT_EQ(c.once, 1);
}

TEST_F(Scheduling, TimeScaleZeroHoldsCallsAndWaitsButNotFrames) {
  auto obj = SceneObject::create("a");
  auto& c = obj->add<Counter>();
  c.call_later("Once", 0.05f);
  time::set_scale(0);
  const uint64_t steps = engine.physics_steps();
  run_for(1);
  EXPECT_EQ(c.once, 0);
  EXPECT_EQ(engine.physics_steps(), steps);
  // Frames go on while game time stands still, which shows that the call was held back by the time
  // scale and not by a stopped loop.
  EXPECT_GT(engine.frame(), 50u);
  time::set_scale(1);
  run_for(0.1);
  EXPECT_EQ(c.once, 1);
}

TEST_F(Scheduling, CallsAreDroppedWithTheirComponent) {
  auto obj = SceneObject::create("a");
  Ref<Counter> c = &obj->add<Counter>();
  c->call_later("Once", 0.1f);
  SceneObject::destroy(*c.get());
  // Runs well past the 0.1 s due time, when a call left pending would be made on a destroyed
  // component.
  run_for(0.5);
  EXPECT_FALSE(c);
}

TEST_F(Scheduling, MessagesGoUpTheHierarchyWithoutEndlessReentry) {
  auto root = SceneObject::create("root");
  auto child = SceneObject::create("child", &root->transform());
  auto& top = root->add<Counter>();
  auto& low = child->add<Counter>();
  child->send_upwards("Reset");
  EXPECT_EQ(low.resets, 1);
  // The child's own re-send reaches the root once more; every further re-send is guarded.
  EXPECT_EQ(top.resets, 2);
  child->send_upwards("NobodyHasThis");  // no receiver is no error
}

// Routines.
std::vector<std::string> g_steps;

class Runner : public Copyable<Runner> {
 public:
  Runner() { expose_routine("Blink", &Runner::Blink); }
  // The body runs at once up to its first co_await, so "begin" is recorded inside start_routine.
  Routine Blink() {
    g_steps.push_back("begin");
    co_await wait_seconds(0.5f);
    g_steps.push_back("after 0.5");
    co_await Inner();
    g_steps.push_back("after inner");
    co_await next_frame();
    g_steps.push_back("end");
  }
  Routine Inner() {
    g_steps.push_back("inner");
    co_await wait_seconds(0);
    g_steps.push_back("inner done");
  }
  Routine Forever() {
    for (;;) {
      // Counts the first pass, made when the routine starts, as well as each resumption, so the
      // total is one more than the frames run.
      ++loops;
      co_await next_frame();
    }
  }
  int loops = 0;
};

class Routines : public test::TestWorld {
 protected:
  void SetUp() override { g_steps.clear(); }
};

TEST_F(Routines, WaitsInGameTimeAndRunsInnerRoutinesToTheirEnd) {
  auto& r = SceneObject::create("a")->add<Runner>();
  r.start_routine("Blink");
  EXPECT_EQ(g_steps, (std::vector<std::string>{"begin"}));
  // The wait is approached in single frames, because the test has to see both the last frame
  // before 0.5 s and the one that reaches it.
  run_for(0.45);
  frames(2);
  EXPECT_EQ(g_steps.size(), 1u);
  frames(1);  // the frame that reaches 0.5 s
  EXPECT_EQ(g_steps, (std::vector<std::string>{"begin", "after 0.5", "inner"}));
  frames(1);
  EXPECT_EQ(g_steps.size(), 5u);  // inner's zero wait ends at the next frame; outer goes on
  frames(1);
  EXPECT_EQ(g_steps.back(), "end");
}

TEST_F(Routines, StopWhenTheOwnersObjectIsSwitchedOffButNotWhenTheComponentIsDisabled) {
  auto obj = SceneObject::create("a");
  auto& r = obj->add<Runner>();
  r.start_routine(r.Forever());
  frames(3);
  r.set_enabled(false);
  frames(2);
  // One pass at the start, three frames enabled and two disabled make 6. Switching the object on
  // again later does not revive the routine, so the count stays there.
  EXPECT_EQ(r.loops, 6);
  obj->set_active(false);
  frames(2);
  obj->set_active(true);
  frames(2);
  EXPECT_EQ(r.loops, 6);
  EXPECT_EQ(engine.scheduler().routine_count(), 0u);
}

TEST_F(Routines, ARoutineRunByAnotherComponentIsOwnedByIt) {
  auto bike = SceneObject::create("bike");
  auto pad = SceneObject::create("pad");
  auto& b = bike->add<Runner>();
  auto& p = pad->add<Runner>();
  p.start_routine(b.Forever());
  bike->set_active(false);  // the routine's code is the bike's, but the pad owns it
  frames(3);
  // The start and three frames give 4 although the bike is off. Switching the pad off is what
  // stops the count.
  EXPECT_EQ(b.loops, 4);
  pad->set_active(false);
  frames(3);
  EXPECT_EQ(b.loops, 4);
}

TEST_F(Routines, SurviveASceneLoadOnAKeptObject) {
  scene::add("A", [] {});
  scene::add("B", [] {});
  auto kept = SceneObject::create("services");
  SceneObject::keep_across_loads(*kept);
  auto& r = kept->add<Runner>();
  auto doomed = SceneObject::create("level");
  auto& d = doomed->add<Runner>();
  r.start_routine(r.Forever());
  d.start_routine(d.Forever());
  scene::load("B");
  frames(3);
  EXPECT_EQ(r.loops, 4);
  EXPECT_FALSE(doomed);
  // The kept runner's routine is the one left, since the other ended with its object when the
  // scene was replaced.
  EXPECT_EQ(engine.scheduler().routine_count(), 1u);
}

}  // namespace
}  // namespace pf
