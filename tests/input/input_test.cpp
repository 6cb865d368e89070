// Touches, the primary button, multi-touch and keys as frames see them.
#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

class InputTest : public test::TestWorld {
 protected:
  Input& in = engine.system<Input>();
};

TEST_F(InputTest, TouchPhasesRunAcrossFramesAndATapBetweenFramesIsNotLost) {
  in.touch_down(3, {10, 20});
  in.touch_up(3);  // lifted before any frame saw it
  frames(1);
  ASSERT_EQ(input::touch_count(), 1);
  EXPECT_EQ(input::touch(0).finger, 3);
  EXPECT_EQ(input::touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input::touch(0).position, (Vec2{10, 20}));
  frames(1);
  ASSERT_EQ(input::touch_count(), 1);
  EXPECT_EQ(input::touch(0).phase, TouchPhase::Ended);
  frames(1);
  EXPECT_EQ(input::touch_count(), 0);

  in.touch_down(0, {100, 100});
  frames(1);
  in.touch_move(0, {90, 130});
  frames(1);
  EXPECT_EQ(input::touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input::touch(0).delta, (Vec2{-10, 30}));
  frames(1);
  EXPECT_EQ(input::touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input::touch(0).delta, (Vec2{}));
  in.touch_cancel(0);
  frames(1);
  EXPECT_EQ(input::touch(0).phase, TouchPhase::Cancelled);
  frames(1);
  EXPECT_EQ(input::touch_count(), 0);
  EXPECT_EQ(input::touch(0).finger, -1);
}

// Injects a touch from its frame callback; the reader must not see it until the next frame.
struct Injector : Copyable<Injector> {
  void on_frame() override {
    if (!done) input::system().touch_down(0, {1, 1});
    done = true;
  }
  bool done = false;
};
struct Reader : Copyable<Reader> {
  void on_frame() override { seen.push_back(input::touch_count()); }
  std::vector<int> seen;
};

TEST_F(InputTest, ATouchInjectedDuringAFrameShowsFromTheNextFrame) {
  Ref<SceneObject> o = SceneObject::create("Probe");
  o->add<Injector>();
  Reader& reader = o->add<Reader>();
  frames(3);
  EXPECT_EQ(reader.seen, (std::vector<int>{0, 1, 1}));
}

TEST_F(InputTest, PrimaryButtonFollowsTheFirstTouchOnly) {
  in.touch_down(0, {50, 60});
  frames(1);
  EXPECT_TRUE(input::button_pressed());
  EXPECT_TRUE(input::button_held());
  EXPECT_EQ(input::pointer(), (Vec2{50, 60}));

  in.touch_down(1, {300, 300});  // a second finger neither presses nor moves the pointer
  in.touch_move(1, {310, 300});
  frames(1);
  EXPECT_FALSE(input::button_pressed());
  EXPECT_TRUE(input::button_held());
  EXPECT_EQ(input::pointer(), (Vec2{50, 60}));

  in.touch_up(0);  // the first finger lifts: released although finger 1 is still down
  frames(1);
  EXPECT_TRUE(input::button_released());
  EXPECT_FALSE(input::button_held());
  frames(1);
  EXPECT_FALSE(input::button_pressed());
  EXPECT_FALSE(input::button_held());

  // Lift one finger and put another down in the same frame: the press still shows, a frame on.
  in.touch_down(2, {70, 80});
  frames(1);
  EXPECT_TRUE(input::button_pressed());
  in.touch_up(2);
  in.touch_down(4, {90, 90});
  frames(1);
  EXPECT_TRUE(input::button_released());
  frames(1);
  EXPECT_TRUE(input::button_pressed());
  EXPECT_EQ(input::pointer(), (Vec2{90, 90}));
}

TEST_F(InputTest, MouseClickBetweenFramesPressesThenReleases) {
  in.mouse_down({5, 6});
  in.mouse_up({7, 8});
  frames(1);
  EXPECT_TRUE(input::button_pressed());
  EXPECT_EQ(input::pointer(), (Vec2{5, 6}));
  frames(1);
  EXPECT_TRUE(input::button_released());
  EXPECT_EQ(input::pointer(), (Vec2{7, 8}));
  EXPECT_FALSE(input::button_held(1));
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
  input::set_multi_touch(false);
  in.touch_down(0, {1, 1});
  in.touch_down(1, {2, 2});
  frames(1);
  ASSERT_EQ(input::touch_count(), 1);
  EXPECT_EQ(input::touch(0).finger, 0);
  in.touch_up(0);
  frames(2);
  EXPECT_EQ(input::touch_count(), 0);  // finger 1 went down as a second finger: never reported
  in.touch_down(2, {3, 3});
  frames(1);
  ASSERT_EQ(input::touch_count(), 1);
  EXPECT_EQ(input::touch(0).finger, 2);
}

TEST_F(InputTest, KeysPressHoldAndReleaseAndAStrokeBetweenFramesIsSeen) {
  in.key_down(Key::Space);
  frames(1);
  EXPECT_TRUE(input::key_pressed(Key::Space));
  EXPECT_TRUE(input::key_held(Key::Space));
  in.key_down(Key::Space);  // key repeat
  frames(1);
  EXPECT_FALSE(input::key_pressed(Key::Space));
  EXPECT_TRUE(input::key_held(Key::Space));
  in.key_up(Key::Space);
  frames(1);
  EXPECT_TRUE(input::key_released(Key::Space));
  EXPECT_FALSE(input::key_held(Key::Space));

  in.key_down(Key::Escape);
  in.key_up(Key::Escape);
  in.set_virtual("Drag Button", true);
  frames(1);
  EXPECT_TRUE(input::key_pressed(Key::Escape));
  EXPECT_FALSE(input::key_pressed(Key::Space));
  EXPECT_TRUE(input::virtual_held("Drag Button"));
  frames(1);
  EXPECT_TRUE(input::key_released(Key::Escape));
  EXPECT_FALSE(input::key_held(Key::Escape));
}

// Counts the edges its physics steps see.
class StepEdges : public Copyable<StepEdges> {
 public:
  int steps = 0, presses = 0, releases = 0, began = 0, ended = 0;
  void on_physics_step() override {
    ++steps;
    presses += input::step_button_pressed(0);
    releases += input::step_button_released(0);
    for (const StepTouch& t : input::step_touches()) {
      began += t.began;
      ended += t.ended;
    }
  }
};

TEST_F(InputTest, PhysicsStepsSeeEachEdgeOnceWhateverTheFrameRunsOfThem) {
  StepEdges& e = SceneObject::create("Edges")->add<StepEdges>();
  in.mouse_down({5, 5});
  engine.step_frame_real(1000);  // a frame too short for a step
  EXPECT_EQ(e.steps, 0);
  EXPECT_TRUE(input::button_pressed(0));
  engine.step_frame_real(1000);
  EXPECT_FALSE(input::button_pressed(0));
  engine.step_frame_real(100000);  // five steps: the press is seen by the first only
  EXPECT_EQ(e.steps, 5);
  EXPECT_EQ(e.presses, 1);
  in.mouse_up({5, 5});
  engine.step_frame_real(100000);
  EXPECT_EQ(e.releases, 1);
  EXPECT_EQ(e.presses, 1);

  // A touch that began and ended between two steps shows both edges to the next one.
  in.touch_down(2, {50, 50});
  engine.step_frame_real(1000);
  in.touch_up(2);
  engine.step_frame_real(1000);
  EXPECT_EQ(e.began + e.ended, 0);
  engine.step_frame_real(40000);
  EXPECT_EQ(e.began, 1);
  EXPECT_EQ(e.ended, 1);
  EXPECT_TRUE(input::step_touches().empty());
}

}  // namespace
}  // namespace pf
