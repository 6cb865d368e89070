// Puts track/'s statics back to a first run's values.
#include "track/run_state.hpp"

#include "track/trial_switches.hpp"

namespace track {

void reset_run_state() {
  pendulumTrigger::canMovePend = false;
}

}  // namespace track
