// SwipeControlXY: drags, flicks and taps settle on whole values; the delayed start; the easing in
// real time; finger ids without a slot; an axis without spacing.
#include <gtest/gtest.h>

#include <cmath>

#include "legacy/swipe_control_xy.hpp"
#include "platform/core/time.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

class SwipeControlTest : public LegacyTest {
 protected:
  SwipeControlXY& make(pf::Vec2 value) {
    auto& c = pf::SceneObject::create("Swipe")->add<SwipeControlXY>();
    c.skipAutoSetup = true;
    c.pxDistBetweenValues = {100, 50};
    c.activeArea = {100, 100, 800, 400};  // GUI pixels; the edge halves split at x = 500
    c.startValue = c.currentValue = value;
    c.Setup();
    return c;
  }
};

TEST_F(SwipeControlTest, DragsFlicksAndTapsSettleOnWholeValues) {
  struct Case {
    const char* what;
    pf::Vec2 start;
    pf::Vec2 from, to;
    int moves, hold;
    bool edge_switch;
    pf::Vec2 settled;
  };
  const Case cases[] = {
      // Slow drags: released at rest, the projection is where the pointer stopped.
      {"a third left", {3, 3}, {600, 300}, {567, 300}, 10, 6, true, {3, 3}},
      {"0.6 left", {3, 3}, {600, 300}, {540, 300}, 10, 6, true, {4, 3}},
      {"0.6 right", {3, 3}, {600, 300}, {660, 300}, 10, 6, true, {2, 3}},
      {"1.4 up raises y", {3, 3}, {600, 300}, {600, 230}, 10, 6, true, {3, 4}},
      // A flick is carried on by its speed: 2 steps dragged, 3 settled.
      {"flick left", {3, 3}, {600, 300}, {400, 300}, 4, 0, true, {6, 3}},
      {"flick past the end", {8, 3}, {800, 300}, {400, 300}, 4, 0, true, {10, 3}},
      {"flick past 0", {1, 3}, {300, 300}, {700, 300}, 4, 0, true, {0, 3}},
      // Taps step x by the edge half they land in; never beyond the ends; never y.
      {"tap left half", {3, 3}, {300, 300}, {302, 301}, 1, 0, true, {2, 3}},
      {"tap right half", {3, 3}, {700, 300}, {700, 300}, 1, 0, true, {4, 3}},
      {"tap left at 0", {0, 3}, {300, 300}, {300, 300}, 1, 0, true, {0, 3}},
      {"tap right at max", {10, 3}, {700, 300}, {700, 300}, 1, 0, true, {10, 3}},
      {"tap without edge switching", {3, 3}, {300, 300}, {300, 300}, 1, 0, false, {3, 3}},
      // A press outside the area is never followed, even when it moves in.
      {"from outside", {3, 3}, {50, 300}, {400, 300}, 4, 0, true, {3, 3}},
  };
  for (const Case& c : cases) {
    if (pf::Ref<pf::SceneObject> old = pf::SceneObject::find("Swipe")) {
      pf::SceneObject::destroy(*old);
      step();  // gone at the end of the frame
    }
    SwipeControlXY& s = make(c.start);
    s.clickEdgeToSwitch = c.edge_switch;
    drag(c.from, c.to, c.moves, c.hold);
    EXPECT_EQ(s.currentValue, c.settled) << c.what << ": " << pf::to_string(s.currentValue);
    step(100);  // two seconds of easing
    EXPECT_NEAR(s.smoothValue.x, c.settled.x, 1e-3) << c.what;
    EXPECT_NEAR(s.smoothValue.y, c.settled.y, 1e-3) << c.what;
  }
}

TEST_F(SwipeControlTest, OverdragStopsJustPastTheEndAndReleaseClampsToIt) {
  SwipeControlXY& s = make({9, 0});
  mouse_down({600, 300});
  step();
  for (int i = 1; i <= 20; ++i) {
    mouse_move({600 - 20.0f * static_cast<float>(i), 300 + 10.0f * static_cast<float>(i)});
    step();
  }
  EXPECT_FLOAT_EQ(s.smoothValue.x, 10.12f);
  EXPECT_FLOAT_EQ(s.smoothValue.y, -0.12f);
  EXPECT_TRUE(s.touched);
  mouse_up({200, 500});
  step(3);
  EXPECT_EQ(s.currentValue, (pf::Vec2{10, 0}));
  EXPECT_FALSE(s.touched);
}

TEST_F(SwipeControlTest, ClickFlagNeedsAReleaseWhereThePressWasSeen) {
  make({3, 3});
  mouse_down({20, 20});  // outside the area: still a click
  step();
  mouse_up({20, 20});
  step();
  EXPECT_TRUE(SwipeControlXY::canClickable);
  drag({600, 300}, {603, 300}, 1);
  EXPECT_FALSE(SwipeControlXY::canClickable);
}

TEST_F(SwipeControlTest, StartsItselfAfterAFifthOfASecondAndEasesInRealTime) {
  auto& c = pf::SceneObject::create("Swipe")->add<SwipeControlXY>();
  c.startValue = {5, 0};
  step(9);  // 0.18 s
  EXPECT_EQ(c.currentValue, (pf::Vec2{0, 0}));
  step(2);
  EXPECT_EQ(c.currentValue, (pf::Vec2{5, 0}));
  EXPECT_EQ(c.smoothValue, (pf::Vec2{0, 0}));

  // The easing follows real time: at half speed it reaches as far in the same real time.
  auto eased_after = [&](float time_scale) {
    c.smoothValue = {0, 0};
    c.xVelocity = 0;
    engine.set_time_scale(time_scale);
    step(1);
    c.smoothValue = {0, 0};
    c.xVelocity = 0;
    step(15);  // 0.3 s of real time
    engine.set_time_scale(1);
    return c.smoothValue.x;
  };
  const float full = eased_after(1);
  EXPECT_GT(full, 2.5f);
  EXPECT_LT(full, 5);
  EXPECT_NEAR(eased_after(0.5f), full, 0.35f);
}

TEST_F(SwipeControlTest, FingersWithoutASlotAndAxesWithoutSpacingStayHarmless) {
  SwipeControlXY& s = make({3, 3});
  s.pxDistBetweenValues = {100, 0};
  s.Setup();
  in.touch_down(0, px({20, 20}));  // the primary touch, outside: the others are touches only
  step();
  for (int finger : {20, 57, -1}) {
    in.touch_down(finger, px({600, 300}));
    step();
    in.touch_move(finger, px({300, 300}));
    step();
    EXPECT_EQ(s.smoothValue, (pf::Vec2{3, 3})) << finger;
    in.touch_up(finger);
    step();
  }
  in.touch_down(4, px({600, 300}));
  step();
  in.touch_move(4, px({450, 200}));
  step(6);
  in.touch_up(4);
  step();
  EXPECT_EQ(s.currentValue, (pf::Vec2{4, 3}));  // 1.5 rounds to even; y does not follow
  EXPECT_TRUE(std::isfinite(s.smoothValue.y));
  EXPECT_EQ(s.fingerStartArea[4], 0);
}

TEST_F(SwipeControlTest, ATouchTapStepsOnceThoughItAlsoDrivesThePrimaryButton) {
  SwipeControlXY& s = make({3, 3});
  for (float expected : {4.0f, 5.0f}) {
    in.touch_down(0, px({700, 300}));
    step();
    in.touch_up(0);
    step(3);
    EXPECT_EQ(s.currentValue.x, expected);
  }
}

TEST_F(SwipeControlTest, DisabledFreezesAndInputOffOnlyEases) {
  SwipeControlXY& s = make({3, 3});
  s.currentValue = {6, 3};
  s.controlEnabled = false;
  step(20);
  EXPECT_EQ(s.smoothValue, (pf::Vec2{3, 3}));
  s.controlEnabled = true;
  s.allowInput = false;
  drag({600, 300}, {300, 300}, 4);
  step(100);
  EXPECT_EQ(s.currentValue, (pf::Vec2{6, 3}));
  EXPECT_NEAR(s.smoothValue.x, 6, 1e-3);
}

}  // namespace
}  // namespace legacy::test
