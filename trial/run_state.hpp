// The trial mode's run-wide state: every static its scripts share, back to its value at program
// start. Called when a run starts (and by tests), never on a scene load: a replay or a respawn
// carries some of it into the next level.
#pragma once

namespace trial {
void reset_run_state();
}  // namespace trial
