// The window: a few frames under SDL's dummy video driver, and desktop input as touches.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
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

// An on-screen control seen by an orthographic camera at 128x72, 10 pixels a metre.
class DesktopInputTest : public test::TestWorld {
 protected:
  DesktopInputTest() {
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
  Input& input = engine.system<Input>();
  DesktopInput desktop{input};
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

}  // namespace
}  // namespace pf
