// Puts back the track pieces' run-wide statics, at the start of every run.
#pragma once

namespace track {
void reset_run_state();
}  // namespace track
