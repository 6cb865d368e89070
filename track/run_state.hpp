// Puts track/'s statics back to a first run's values.
#pragma once

namespace track {

void reset_run_state();

}  // namespace track
