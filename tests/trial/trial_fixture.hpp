// Shared set-up of the trial tests: the game's content on a fresh engine with the trial mode's
// run-wide state back to a first run's, a track built from a level description, and buttons
// pressed as a thumb would press them.
#pragma once

#include <map>
#include <string>

#include "content/content.hpp"
#include "content/run.hpp"
#include "content/trial/trial_scene.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/ui/ui_system.hpp"
#include "tests/support/test_world.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/run_state.hpp"

namespace trial_test {

class TrialTest : public pf::test::TestWorld {
 protected:
  TrialTest() {
    content::reset_run_state();
    content::register_all();
  }

  // Loads a scene named `name` built from `level` and runs its first frames.
  void ride(const content::TrialLevel& level, const std::string& name = "TRIALTEST") {
    pf::scene::add(name, [level, name] { content::build_trial_level(name, level); });
    pf::scene::load(name);
    frames(3);
  }

  // Runs whole frames until the game time reaches `t` seconds.
  void run_until(double t) {
    while (pf::time::now() + 1e-9 < t) engine.step_frame();
  }
  void run_more(double s) { run_until(pf::time::now() + s); }

  // Holds or lets go of an on-screen button by its name.
  void hold(const std::string& button, bool on) {
    auto& in = engine.system<pf::Input>();
    auto it = fingers_.find(button);
    if (on && it == fingers_.end()) {
      const auto px = pf::ui::element_center(button);
      ASSERT_TRUE(px) << button;
      const int finger = 10 + static_cast<int>(fingers_.size());
      fingers_[button] = finger;
      in.touch_down(finger, *px);
    } else if (!on && it != fingers_.end()) {
      in.touch_up(it->second);
      fingers_.erase(it);
    }
  }

  // A press and release of the primary pointer at px (pixels from the bottom left), a frame each.
  void tap(pf::Vec2 px) {
    auto& in = engine.system<pf::Input>();
    in.touch_down(0, px);
    frames(1);
    in.touch_up(0);
    frames(1);
  }

  pf::Body3D& frame() {
    pf::Ref<pf::SceneObject> b = pf::SceneObject::find("body");
    EXPECT_TRUE(b);
    return *b->get<pf::Body3D>();
  }
  pf::Vec3 frame_position() { return frame().position(); }
  float pitch() { return Motorcycle_Controller::pitch_deg(frame().rotation()); }

  // A flat track from x -20 to `length`, the bike at 0.
  static content::TrialLevel flat(float length = 300) {
    content::TrialLevel l;
    l.ground = {{{-20, 0}, {length, 0}}};
    l.finish = {length - 5, 0};
    l.countdown = 60;
    return l;
  }

 private:
  std::map<std::string, int> fingers_;
};

}  // namespace trial_test
