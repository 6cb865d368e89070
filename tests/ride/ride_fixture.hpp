// Shared set-up of the ride tests: the game's content on a fresh engine, with the run state
// (statics shared by a whole run) put back to a first run's values.
#pragma once

#include "content/content.hpp"
#include "content/run.hpp"
#include "menus/missionselectionpage.hpp"
#include "platform/core/time.hpp"
#include "ride/bike_upgrade.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"
#include "tests/support/test_world.hpp"

namespace ride_test {

class RideTest : public pf::test::TestWorld {
 protected:
  RideTest() {
    content::reset_run_state();
    content::register_all();
  }

  // Runs whole frames until the game time reaches `t` seconds.
  void run_until(double t) {
    while (pf::time::now() + 1e-9 < t) engine.step_frame();
  }
};

}  // namespace ride_test
