// Clock, random draws and events.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/event.hpp"
#include "platform/core/frame_clock.hpp"
#include "platform/core/random.hpp"

namespace pf {
namespace {

TEST(FrameClock, SixtyFramesMakeExactlyOneSecondAndFiftySteps) {
  FrameClock clock;
  int64_t real = 0, game = 0;
  int steps = 0;
  for (uint64_t i = 0; i < 600; ++i) {
    // Each delta is the difference of two absolute end times, so rounding cannot build up. Adding
    // a flat 16,667 us 600 times would give 10,000,200 instead of 10,000,000.
    const int64_t start = i == 0 ? 0 : fixed_rate_frame_end_us(i - 1, 60);
    FrameTick t = clock.advance(fixed_rate_frame_end_us(i, 60) - start, 1.0);
    real += t.real_delta_us;
    game += t.game_delta_us;
    steps += t.steps;
  }
  EXPECT_EQ(real, 10'000'000);
  EXPECT_EQ(game, 10'000'000);
  // 500 steps over 10 s makes a fixed step of 20 ms.
  EXPECT_EQ(steps, 500);
}

TEST(FrameClock, CapsLongFramesAndHoldsAtScaleZero) {
  FrameClock clock;
  FrameTick t = clock.advance(5'000'000, 1.0);  // a stall of 5 s
  EXPECT_EQ(t.real_delta_us, FrameClock::k_max_frame_us);
  // Steps follow the capped delta: the full 5 s would need 250 of them.
  EXPECT_EQ(t.steps, 16);
  t = clock.advance(100'000, 0.0);
  EXPECT_EQ(t.game_delta_us, 0);
  EXPECT_EQ(t.steps, 0);
  t = clock.advance(100'000, 0.3);
  EXPECT_EQ(t.game_delta_us, 30'000);
}

TEST(RandomSource, RangesIncludeTheFirstBoundAndHandleReversedBounds) {
  Random r(42);
  struct Case {
    // The second bound is left out whichever side it lies on, so -200, -600 draws from -599 to
    // -200. Equal bounds give that one value rather than an empty range.
    int first, second, lo, hi;
  } cases[] = {{100, 399, 100, 398}, {0, 3, 0, 2}, {-200, -600, -599, -200}, {5, 5, 5, 5}};
  for (const Case& c : cases) {
    std::map<int, int> seen;
    // The map is sorted, so its first and last keys are the smallest and largest draws. The widest
    // case has 400 values, so 20,000 draws all but surely reach both ends.
    for (int i = 0; i < 20000; ++i) ++seen[r.range(c.first, c.second)];
    EXPECT_EQ(seen.begin()->first, c.lo) << c.first << ".." << c.second;
    EXPECT_EQ(seen.rbegin()->first, c.hi) << c.first << ".." << c.second;
  }
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Events, RaiseWithoutSubscribersIsHarmlessAndUnsubscribeWorksInsideARaise) {
  Event<int> e;
  e.raise(1);
  // Declared before the first handler, which captures it by reference and reads the real id only
  // when raised.
  int total = 0, id2 = 0;
  e.subscribe([&](int v) {
    total += v;
    e.unsubscribe(id2);
  });
  id2 = e.subscribe([&](int v) { total += 100 * v; });
  e.raise(1);
  // The second handler is removed before its turn; had it still run, the total would be 101.
  EXPECT_EQ(total, 1);
  // Here the first handler unsubscribes an id that is already gone, which must change nothing.
  e.raise(2);
  EXPECT_EQ(total, 3);
}

// Systems belong to their engine: one made in a nested engine is not the outer engine's, and
// the outer engine's is found again once the nested one is gone.
struct Counter : EngineSystem {
  explicit Counter(Engine&) {}
  int value = 0;
};
struct Other : EngineSystem {
  // Asks for another system while this one is still being made, so creation must allow nested
  // calls.
  explicit Other(Engine& e) : counter(&e.system<Counter>()) {}  // made from a constructor
  Counter* counter;
};

TEST(EngineSystems, EachEngineFindsOnlyItsOwn) {
  Engine outer;
  // Looking a system up does not make it, unlike system<T>().
  EXPECT_EQ(outer.find_system<Counter>(), nullptr);
  Other& other = outer.system<Other>();
  EXPECT_EQ(outer.find_system<Counter>(), other.counter);
  outer.system<Counter>().value = 7;
  {
    Engine inner;
    EXPECT_EQ(inner.find_system<Counter>(), nullptr);
    EXPECT_EQ(inner.system<Counter>().value, 0);
    EXPECT_NE(&inner.system<Counter>(), &outer.system<Counter>());
  }
  EXPECT_EQ(outer.system<Counter>().value, 7);
  EXPECT_EQ(&outer.system<Other>(), &other);
}

// Systems that say in which frame-loop calls they are called; one makes another that runs
// ahead of it from its begin_frame callback, and one overrides its callbacks privately.
std::vector<std::string> g_system_calls;
struct Early : EngineSystem {
  explicit Early(Engine&) {}
  int order() const override { return -1; }
  void begin_frame() override { g_system_calls.push_back("early.begin"); }
  void end_frame() override { g_system_calls.push_back("early.end"); }
};
struct Maker : EngineSystem {
  explicit Maker(Engine& e) : engine(&e) {}
  int order() const override { return 0; }
  void begin_frame() override {
    g_system_calls.push_back("maker.begin");
    // Makes Early on the first frame only; later calls get the same one.
    engine->system<Early>();
  }
  Engine* engine;
};
struct Hidden : EngineSystem {
  explicit Hidden(Engine&) {}
  int order() const override { return 1; }

 private:
  // Private overrides still run when called through the base class, as access is checked on the
  // static type.
  void begin_frame() override { g_system_calls.push_back("hidden.begin"); }
  void update(float) override { g_system_calls.push_back("hidden.update"); }
};

TEST(EngineSystems, OneMadeDuringAPassJoinsFromTheNextCallOn) {
  g_system_calls.clear();
  Engine engine;
  engine.system<Maker>();
  engine.system<Hidden>();
  engine.step_frame();
  // Early joins too late for this frame's begin_frame but in time for its end_frame. Its place
  // ahead of Maker must not make the running pass repeat or skip a system.
  EXPECT_EQ(g_system_calls, (std::vector<std::string>{"maker.begin", "hidden.begin",
                                                      "hidden.update", "early.end"}));
  g_system_calls.clear();
  engine.step_frame();
  EXPECT_EQ(g_system_calls, (std::vector<std::string>{"early.begin", "maker.begin", "hidden.begin",
                                                      "hidden.update", "early.end"}));
}

}  // namespace
}  // namespace pf
