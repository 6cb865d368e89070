// Shared fixture for the UI tests: a fresh engine with a canvas and helpers to place elements.
#pragma once

#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"
#include "platform/ui/ui_system.hpp"
#include "tests/support/test_world.hpp"

namespace pf::test {

// Counts pointer callbacks on its object.
class PointerLog : public Copyable<PointerLog> {
 public:
  int downs = 0;
  int ups = 0;
  void on_pointer_down() override { ++downs; }
  void on_pointer_up() override { ++ups; }
};

class UiTest : public TestWorld {
 protected:
  Input& in = engine.system<Input>();
  UiSystem& ui_system = engine.system<UiSystem>();

  SceneObject& make_canvas(std::string name, int sort_order = 0) {
    SceneObject& c = *SceneObject::create(std::move(name));
    c.add<UiCanvas>().sort_order = sort_order;
    return c;
  }
  // A fixed-size element at an anchor of its parent, with an image.
  SceneObject& make_image(std::string name, SceneObject& parent, Vec2 anchor, Vec2 size,
                          Vec2 position = {}) {
    SceneObject& o = *SceneObject::create(std::move(name), &parent.transform());
    o.add<UiRect>().set_fixed(anchor, size, position);
    o.add<UiImage>();
    o.add<PointerLog>();
    return o;
  }
  // A touch pressed at `down` in the next frame and released at `up` in the frame after.
  void tap(Vec2 down, Vec2 up, int finger = 0) {
    in.touch_down(finger, down);
    frames(1);
    in.touch_move(finger, up);
    in.touch_up(finger);
    frames(1);
  }
};

}  // namespace pf::test
