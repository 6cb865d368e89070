// Game time as the game reads it (on the current engine).
#pragma once

#include <cstdint>

namespace pf::time {

// Seconds of game time since the engine started (scaled; held at time scale 0).
double now();
// Seconds of real time since the engine started.
double real_now();
// Game seconds of this frame; inside a physics step callback, the step length.
float delta();
// Real seconds of this frame.
float unscaled_delta();
// Seconds per physics step (0.02).
float fixed_delta();
// 1 is normal speed, 0 holds physics, timed calls, waits and tweens.
float scale();
void set_scale(float scale);
// Runs at `scale` for `game_seconds` of game time, then back at 1 by itself (a later set_scale
// ends it early).
void set_scale_for(float scale, double game_seconds);
uint64_t frame_count();
bool in_physics_step();

}  // namespace pf::time
