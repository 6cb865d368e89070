// The track pieces' run-wide statics, put back at the start of a run.
#include "track/run_state.hpp"

#include "track/pendulum_trigger.hpp"

namespace track {

void reset_run_state() {
  pendulumTrigger::canMovePend = false;
}

}  // namespace track
