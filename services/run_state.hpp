// The services' run state: every mutable static of services/ put back to a first run's value.
#pragma once

namespace services {

// Resets every static of services/ that one run writes and the next reads. The run starter and
// tests call it before a run; a new mutable static in services/ belongs here.
void reset_run_state();

}  // namespace services
