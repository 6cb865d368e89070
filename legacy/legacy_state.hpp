// Run state of the older mode's menus kept in statics, put back to its start for a new run.
#pragma once

namespace legacy {

// The tap flag of the swipe controls, the chapter locks, the fitting helpers' values and the
// countdown's display.
void reset_run_state();

}  // namespace legacy
