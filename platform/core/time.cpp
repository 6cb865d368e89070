// Time facade over the current engine.
#include "platform/core/time.hpp"

#include "platform/core/engine.hpp"

namespace pf::time {

// Forwards each call to whichever engine is current at that moment and keeps no state; the clock
// readers turn microseconds into seconds, so 2500000 reads as 2.5.
double now() {
  return static_cast<double>(Engine::current().now_us()) * 1e-6;
}
double real_now() {
  return static_cast<double>(Engine::current().real_now_us()) * 1e-6;
}
float delta() {
  return Engine::current().delta();
}
float unscaled_delta() {
  return Engine::current().unscaled_delta();
}
// The step is a constant of FrameClock, so this works without a current engine.
float fixed_delta() {
  return static_cast<float>(FrameClock::k_step_us) * 1e-6f;
}
float scale() {
  return Engine::current().time_scale();
}
void set_scale(float s) {
  Engine::current().set_time_scale(s);
}
void set_scale_for(float s, double game_seconds) {
  Engine::current().set_time_scale_for(s, game_seconds);
}
uint64_t frame_count() {
  return Engine::current().frame();
}
bool in_physics_step() {
  return Engine::current().in_physics_step();
}

}  // namespace pf::time
