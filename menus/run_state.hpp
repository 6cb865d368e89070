// The menus' run state: every mutable static of menus/ put back to a first run's value.
#pragma once

namespace menus {

// Resets every static of menus/ that one run writes and the next reads (page handles, the
// chosen level, the scene to load, where a level was started from). The run starter and tests
// call it before a run; a new mutable static in menus/ belongs here.
void reset_run_state();

}  // namespace menus
