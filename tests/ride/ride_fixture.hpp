// Shared set-up of the ride tests: the game's content on a fresh engine, with the level state
// (statics shared by a whole run) put back to a first run's values.
#pragma once

#include "content/content.hpp"
#include "menus/missionselectionpage.hpp"
#include "platform/core/time.hpp"
#include "platform/render/named_targets.hpp"
#include "ride/bike_upgrade.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"
#include "tests/support/test_world.hpp"

namespace ride_test {

inline void reset_level_statics() {
  GameController::levelFailEvent.clear();
  GameController::levelCompleteEvent.clear();
  GameController::isLevelCompleted = false;
  GameController::isLevelFail = false;
  GameController::isResumePage = false;
  GameController::savepoint = GameController::k_no_savepoint;
  Missionselectionpage::Levelselectedbyuser = 1;
  BikeUpgrade::IsGamePaused = false;
  RBike::Totalstunts = 0;
}

class RideTest : public pf::test::TestWorld {
 protected:
  RideTest() {
    reset_level_statics();
    content::register_all();
    pf::install_named_target_resolver();
  }

  // Runs whole frames until the game time reaches `t` seconds.
  void run_until(double t) {
    while (pf::time::now() + 1e-9 < t) engine.step_frame();
  }
};

}  // namespace ride_test
