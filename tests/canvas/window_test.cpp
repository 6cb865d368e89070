// The window: a few frames under SDL's dummy video driver, and desktop input as touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/desktop_input.hpp"
#include "platform/render/named_targets.hpp"
#include "platform/render/window.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

class WindowTest : public test::TestWorld {
 protected:
  WindowTest() {
    // Run by hand too, not only through CTest (which sets these for every test).
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

TEST_F(WindowTest, PlaysSomeFramesAtItsSizeAndFlushesTheStoreOnClosing) {
  WindowSettings s;
  s.width = 160;
  s.height = 90;
  s.vsync = false;
  s.max_fps = 0;
  s.max_frames = 3;
  s.mixer = [](float* out, int frames, int) {
    for (int i = 0; i < 2 * frames; ++i) out[i] = 0;
  };
  int drawn = 0;
  s.after_frame = [&](Canvas& c) {
    ++drawn;
    EXPECT_EQ(c.width(), 160);
    EXPECT_EQ(c.height(), 90);
    // Written after the last frame's end: only the flush on closing makes it durable.
    if (drawn == 3) engine.store().set_int("closed_cleanly", 1);
  };
  ASSERT_EQ(run_window(engine, s), 0);
  EXPECT_EQ(engine.frame(), 3u);
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(engine.system<Input>().screen_width(), 160);
  EXPECT_EQ(engine.system<Input>().screen_height(), 90);
  auto reopened = KeyValueStore::open(data.path() / k_store_file_name);
  EXPECT_EQ(reopened->get_int("closed_cleanly"), 1);
}

// An on-screen control seen by an orthographic camera at 128x72, 10 pixels a metre, on the
// current engine.
void build_control_scene(Input& input) {
  input.set_screen_size(128, 72);
  install_touch_target_resolver();
  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position({0, 0, -10});
  Camera& c = cam->add<Camera>();
  c.orthographic = true;
  c.orthographic_size = 3.6f;
  SceneObject::create("ForwardInput")->transform().set_position({3, -2, 0});
}

class DesktopInputTest : public test::TestWorld {
 protected:
  DesktopInputTest() { build_control_scene(input); }
  Input& input = engine.system<Input>();
  DesktopInput desktop{
      input, {{Key::Up, "ForwardInput"}, {Key::Space, "ForwardInput"}, {Key::Left, "LeftLean"}}};
};

TEST_F(DesktopInputTest, ControlKeysHoldATouchOnTheirControlAndLetGo) {
  desktop.key_down(Key::Up);
  desktop.key_down(Key::Up);    // a repeat changes nothing
  desktop.key_down(Key::Left);  // no "LeftLean" on screen: a key, but no touch
  frames(1);
  ASSERT_EQ(input.touch_count(), 1);
  const Touch t = input.touch(0);
  EXPECT_EQ(t.finger, DesktopInput::k_key_finger_base + static_cast<int>(Key::Up));
  EXPECT_NEAR(t.position.x, 64 + 30, 1e-3);
  EXPECT_NEAR(t.position.y, 36 - 20, 1e-3);
  EXPECT_TRUE(input.key_held(Key::Up));
  EXPECT_TRUE(input.key_held(Key::Left));
  EXPECT_TRUE(input.button_held(0));

  // Space holds the same control with a finger of its own.
  desktop.key_down(Key::Space);
  frames(1);
  EXPECT_EQ(input.touch_count(), 2);
  desktop.key_up(Key::Up);
  desktop.key_up(Key::Space);
  frames(1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  frames(1);
  EXPECT_EQ(input.touch_count(), 0);
  EXPECT_FALSE(input.key_held(Key::Up));
  EXPECT_TRUE(input.key_held(Key::Left));

  desktop.release_all();
  frames(1);
  EXPECT_FALSE(input.key_held(Key::Left));
}

TEST_F(DesktopInputTest, TheMouseIsFingerZeroAndScreenFingersGetTheirOwn) {
  desktop.finger_down(987654321, {10, 10});
  desktop.mouse_down({20, 30}, 0);
  desktop.mouse_down({20, 30}, 1);  // the right button is a button, not a touch
  frames(1);
  ASSERT_EQ(input.touch_count(), 2);
  EXPECT_EQ(input.touch(0).finger, 1);
  EXPECT_EQ(input.touch(1).finger, 0);
  EXPECT_TRUE(input.button_held(1));
  desktop.mouse_move({25, 35});
  desktop.finger_move(987654321, {12, 10});
  frames(1);
  EXPECT_EQ(input.touch(1).position, (Vec2{25, 35}));
  EXPECT_EQ(input.touch(0).position, (Vec2{12, 10}));
  desktop.mouse_up({25, 35}, 0);
  desktop.finger_up(987654321);
  frames(2);
  EXPECT_EQ(input.touch_count(), 0);
  EXPECT_FALSE(input.button_held(0));
  EXPECT_TRUE(input.button_held(1));
}

TEST_F(DesktopInputTest, KeysOutsideTheTableHoldNoTarget) {
  DesktopInput bare{input};
  bare.key_down(Key::Up);
  frames(1);
  EXPECT_EQ(input.touch_count(), 0);
  EXPECT_TRUE(input.key_held(Key::Up));
}

// What is pressed by hand is recorded, stamped with the frame that sees it, and plays back as a
// script: the same touches at the same frames.
TEST_F(DesktopInputTest, RecordsKeysMouseAndFingersAsAScriptThatPlaysBack) {
  InputScript recorded;
  desktop.record_into(&recorded);
  std::vector<std::string> live;
  auto note = [](Input& in, std::vector<std::string>& out) {
    for (const Touch& t : in.touches())
      if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended)
        out.push_back(std::to_string(Engine::current().frame()) + ": " +
                      std::to_string(t.position.x) + "," + std::to_string(t.position.y) +
                      (t.phase == TouchPhase::Began ? " down" : " up"));
  };
  auto frame = [&] {
    desktop.stamp_recorded(engine.real_now_us() + 16'667);  // as the window does
    engine.step_frame_real(16'667);
    note(input, live);
  };
  frame();
  desktop.key_down(Key::Up);
  frame();
  desktop.mouse_down({20.5f, 30.5f}, 0);
  frame();
  desktop.mouse_move({40.5f, 30.5f});  // a drag is not kept: the release names the press
  desktop.finger_down(7, {100, 10});
  frame();
  desktop.key_up(Key::Up);
  desktop.key_down(Key::Escape);  // the back key, a key of its own
  frame();
  desktop.mouse_up({40.5f, 30.5f}, 0);
  desktop.finger_up(7);
  desktop.key_up(Key::Escape);
  frame();
  frame();

  std::string error;
  const std::optional<InputScript> parsed = InputScript::parse(recorded.text(), &error);
  ASSERT_TRUE(parsed) << error;
  ASSERT_EQ(parsed->events().size(), 8u);
  EXPECT_EQ(parsed->events()[0].target.name, "ForwardInput");
  EXPECT_EQ(parsed->events()[0].verb, ScriptVerb::Press);
  EXPECT_EQ(parsed->events()[1].target.pixel, (Vec2{20.5f, 30.5f}));
  EXPECT_EQ(parsed->events()[4].target.text(), "key:Escape");
  EXPECT_EQ(parsed->events()[4].verb, ScriptVerb::Press);
  EXPECT_EQ(parsed->events()[7].target.text(), "key:Escape");
  EXPECT_EQ(parsed->events()[7].verb, ScriptVerb::Release);
  for (size_t i = 0; i < 8; ++i)
    EXPECT_EQ(parsed->events()[i].time_us, recorded.events()[i].time_us);

  // The replay, in a fresh engine with the same screen and control.
  test::TempDir dir;
  std::vector<std::string> replayed;
  {
    Engine replay(EngineConfig{dir.path(), 1, 60});
    Input& in = replay.system<Input>();
    build_control_scene(in);
    in.play(*parsed);
    for (int i = 0; i < 9; ++i) {
      replay.step_frame_real(16'667);
      note(in, replayed);
      if (in.key_pressed(Key::Escape))
        replayed.push_back(std::to_string(replay.frame()) + ": back");
    }
  }
  EXPECT_EQ(replayed.size(), 7u);
  EXPECT_NE(std::find(replayed.begin(), replayed.end(), "5: back"), replayed.end());
  std::vector<std::string> downs_live, downs_replayed;
  for (const auto& e : live)
    if (e.ends_with("down")) downs_live.push_back(e);
  for (const auto& e : replayed)
    if (e.ends_with("down")) downs_replayed.push_back(e);
  EXPECT_EQ(downs_replayed, downs_live);
}

}  // namespace
}  // namespace pf
