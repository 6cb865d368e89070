// Shared fixture of the older menus' tests: a fresh engine with the legacy statics reset and
// pointer helpers in GUI pixels (origin top left), as the menus count them.
#pragma once

#include <cstdint>

#include "legacy/run_state.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "tests/support/test_world.hpp"

namespace legacy::test {

class LegacyTest : public pf::test::TestWorld {
 protected:
  pf::Input& in = engine.system<pf::Input>();

  LegacyTest() { legacy::reset_run_state(); }
  ~LegacyTest() override { legacy::reset_run_state(); }

  // Platform pixel (from the bottom left) of a GUI pixel.
  pf::Vec2 px(pf::Vec2 gui) const {
    return {gui.x, static_cast<float>(in.screen_height()) - gui.y};
  }
  // One frame of 20 ms: exactly one physics step.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.step_frame_real(20000);
  }
  void mouse_down(pf::Vec2 gui) { in.mouse_down(px(gui)); }
  void mouse_move(pf::Vec2 gui) { in.mouse_move(px(gui)); }
  void mouse_up(pf::Vec2 gui) { in.mouse_up(px(gui)); }
  // Presses at `from`, moves there in `moves` equal frames, holds for `hold` frames, releases.
  void drag(pf::Vec2 from, pf::Vec2 to, int moves, int hold = 0) {
    mouse_down(from);
    step();
    for (int i = 1; i <= moves; ++i) {
      mouse_move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
      step();
    }
    step(hold);
    mouse_up(to);
    step();
  }
};

}  // namespace legacy::test
