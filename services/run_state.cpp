// Puts services/'s statics back to a first run's values.
#include "services/run_state.hpp"

#include "services/ad_manager.hpp"

namespace services {

void reset_run_state() {
  AdManager::instance = {};
}

}  // namespace services
