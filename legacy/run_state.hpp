// The older menus' run state: every mutable static of legacy/ put back to a first run's value.
#pragma once

namespace legacy {

// Resets the tap flag of the swipe controls, the chapter locks, the fitting helpers' values, the
// countdown's display and the editor tools' drag state and probe points. The run starter and tests
// call it before a run; a new mutable static in legacy/ belongs here.
void reset_run_state();

}  // namespace legacy
