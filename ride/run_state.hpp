// The ride's run state: every mutable static of ride/ put back to a first run's value.
#pragma once

namespace ride {

// Resets every static of ride/ that one run writes and the next reads (level state, flags,
// counters, the current bike and controller handles). The run starter and tests call it before
// a run; a new mutable static in ride/ belongs here.
void reset_run_state();

}  // namespace ride
