// Puts ride/'s statics back to a first run's values.
#include "ride/run_state.hpp"

#include "ride/bike_upgrade.hpp"
#include "ride/camfollow.hpp"
#include "ride/char_controller.hpp"
#include "ride/control_overlay.hpp"
#include "ride/crash.hpp"
#include "ride/game_controller.hpp"
#include "ride/game_effects_controler.hpp"
#include "ride/help.hpp"
#include "ride/pickups.hpp"
#include "ride/rbike.hpp"
#include "ride/rbike_opponent.hpp"
#include "ride/sound_manager.hpp"

namespace ride {

// Gives the statics of the riding classes their starting values, so a new run in the same process
// doesn't inherit the last one's flags, counts and references. Statics outlive the scene objects
// that set them, so a static added to one of these classes needs a line here if it must start
// fresh.
void reset_run_state() {
  BikeUpgrade::Instance = {};
  BikeUpgrade::Bikeinstantiationposititon = {};
  BikeUpgrade::IsGamePaused = false;
  BikeUpgrade::current_bike = BikeUpgrade::current_jacket = 1;
  BikeUpgrade::current_pant = BikeUpgrade::current_helmet = 1;
  BikeUpgrade::OutfitFromGarage = false;
  BikeUpgrade::SafePoint = {};
  Camfollow::Instance = {};
  CharController::obj = {};
  JoyStickTest::joystickActivated = false;
  RCollisionTester::Allcollisionconverters.clear();
  CollisionTester2D::front_collided = false;
  CollisionTester2D::rear_collided = false;
  Breakable::audioSrc = {};
  GameController::Instance = {};
  // Empties the event, so whoever needs it in the next run must register again.
  GameController::levelFailEvent.clear();
  GameController::levelCompleteEvent.clear();
  GameController::isLevelCompleted = false;
  GameController::isLevelFail = false;
  GameController::isResumePage = false;
  // Having no save point is marked by its own constant, not by an empty value.
  GameController::savepoint = GameController::k_no_savepoint;
  GameController::lcEffectsPos = {};
  GameController::starsCollected = 0;
  GameController::totalFails = 0;
  GameEffectsControler::instance = {};
  Help::obj = {};
  Help::helpshown = false;
  InfoText::obj = {};
  RBike::obj = {};
  RBike::Totalstunts = 0;
  // Once empty, Instance() looks the opponent up again at its next call.
  RBikeOpponent::_instance = {};
  SoundManager::obj = {};
  SoundManager::ismutemusic = false;
  SoundManager::ismutesound = false;
}

}  // namespace ride
