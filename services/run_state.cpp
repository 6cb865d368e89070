// Puts services/'s statics back to a first run's values.
#include "services/run_state.hpp"

#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/callbacks_controller.hpp"
#include "services/game_analytics_controller.hpp"

namespace services {

void reset_run_state() {
  AdManager::instance = {};
  AdController::instance = {};
  CallbacksController::instance = {};
  GameAnalyticsController::Instance = {};
}

}  // namespace services
