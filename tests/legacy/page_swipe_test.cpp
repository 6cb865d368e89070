// Page swipes: the direction table, swipeDetection's steps between its bounds, swipeHorizontal's
// scrolling, its blocking element and its limits.
#include <gtest/gtest.h>

#include "legacy/swipe_detection.hpp"
#include "platform/ui/screen_elements.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

TEST(SwipeKinds, SidewaysSwipesAreLeftOrRightAndTheRestNothing) {
  struct Case {
    pf::Vec2 d;
    SwipeKind kind;
  };
  const Case cases[] = {
      {{-200, 0}, SwipeKind::Left},  {{300, 20}, SwipeKind::Right},
      {{-100, 49}, SwipeKind::Left}, {{40, 100}, SwipeKind::None},     // mostly up
      {{0, -80}, SwipeKind::None},   {{0, 0}, SwipeKind::None},        // a tap
      {{100, 100}, SwipeKind::None}, {{-86.6f, 50}, SwipeKind::None},  // y exactly 0.5
  };
  for (const Case& c : cases)
    EXPECT_EQ(classify_swipe({500, 300}, pf::Vec2{500, 300} + c.d), c.kind) << pf::to_string(c.d);
}

class PageSwipeTest : public LegacyTest {};

TEST_F(PageSwipeTest, SwipeDetectionStepsAndIsHeldAtItsBounds) {
  pf::Ref<pf::SceneObject> pages = pf::SceneObject::create("Pages");
  auto& s = pages->add<swipeDetection>();
  for (float placed : {5.0f, -25.0f}) {
    pages->transform().set_position({placed, 1, 0});
    frames(1);
    EXPECT_EQ(pages->transform().position(), (pf::Vec3{placed > 0 ? 0.0f : -20.0f, 1, 0}));
  }
  pages->transform().set_position({-10, 1, 0});
  s.val = -10;  // at rest there
  in.mouse_down({900, 300});
  frames(1);
  in.mouse_up({600, 320});
  frames(1);
  EXPECT_FLOAT_EQ(s.val, -60);
  // It glides left and stops on the bound, frame after frame.
  s.speed = 3;
  frames(60);
  for (int i = 0; i < 4; ++i) {
    frames(1);
    EXPECT_EQ(pages->transform().position().x, -20) << i;
  }
  // A vertical swipe and a tap leave the target alone.
  for (pf::Vec2 end : {pf::Vec2{640, 500}, pf::Vec2{600, 320}}) {
    in.mouse_down({600, 320});
    frames(1);
    in.mouse_up(end);
    frames(1);
    EXPECT_FLOAT_EQ(s.val, -60);
  }
}

class ScrollTest : public LegacyTest {
 protected:
  pf::Ref<pf::SceneObject> target = pf::SceneObject::create("Banner");
  swipeHorizontal& s = pf::SceneObject::create("Scroller")->add<swipeHorizontal>();
  ScrollTest() {
    pf::Ref<pf::SceneObject> row = pf::SceneObject::create("ButtonRow");
    row->transform().set_position({0.5f, 0.9f, 0});
    row->add<pf::ScreenTexture>().inset = {-200, -30, 400, 60};
    s.targ = target;
    s.ObjtoHave = "ButtonRow";
    s.minLimit = -1;
    s.maxLimit = 1;
  }
  // Holds a leftward drag at height y for n frames; returns the target's x.
  float hold_left(float y, int n) {
    in.mouse_down({800, y});
    frames(1);
    in.mouse_move({700, y});
    frames(n);
    in.mouse_up({700, y});
    frames(1);
    return target->transform().position().x;
  }
};

TEST_F(ScrollTest, AHeldSidewaysDragScrollsTheTargetExceptOverTheBlockingElement) {
  EXPECT_NEAR(hold_left(300, 60), -1.0f, 0.05f);  // about change * speed per second
  target->transform().set_position({0, 0, 0});
  EXPECT_EQ(hold_left(648, 60), 0);  // over the button row
}

TEST_F(ScrollTest, TheLimitsStopOrEaseBack) {
  // At the lower limit the target jumps just inside and scrolling stops for that frame.
  target->transform().set_position({-1, 0, 0});
  in.mouse_down({600, 300});
  frames(1);
  EXPECT_FLOAT_EQ(target->transform().position().x, -0.95f);
  EXPECT_FALSE(s.swipingisOn);
  in.mouse_up({600, 300});
  frames(1);
  // At the upper one it eases back towards just inside, and scrolling goes on.
  target->transform().set_position({1, 0, 0});
  in.mouse_down({600, 300});
  frames(1);
  const float x = target->transform().position().x;
  EXPECT_LT(x, 1);
  EXPECT_GT(x, 0.99f);
  EXPECT_TRUE(s.swipingisOn);
  in.mouse_up({600, 300});
  frames(1);
}

TEST_F(ScrollTest, WithoutItsTargetOrBlockingElementNothingHappens) {
  s.targ = {};
  EXPECT_EQ(hold_left(300, 10), 0);
  s.targ = target;
  s.ObjtoHave = "NoSuchRow";
  EXPECT_EQ(hold_left(300, 10), 0);
  EXPECT_FALSE(s.swipingisOn);
}

}  // namespace
}  // namespace legacy::test
