// Routine awaitables and nesting.
#include "platform/core/routine.hpp"

#include <cmath>
#include <exception>

#include "platform/core/log.hpp"

namespace pf {
namespace detail {
namespace {
// The factories below fill in a RoutineWait, and await_suspend() stamps it with the clock last
// given to set_clock_for_waits() and moves it into the promise. The clock must therefore be
// current before a routine reaches a wait.
int64_t g_now_us = 0;
uint64_t g_frame = 0;
}  // namespace
void set_clock_for_waits(int64_t now_us, uint64_t frame) {
  g_now_us = now_us;
  g_frame = frame;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  wait.since_frame = g_frame;
  // Until here until_us holds only a duration: 0.5 s is 500000, and with the clock at 2000000 the
  // deadline becomes 2500000.
  if (wait.kind == RoutineWait::Kind::Seconds) wait.until_us += g_now_us;
  h.promise().wait = std::move(wait);
}
}  // namespace detail

void Routine::promise_type::unhandled_exception() {
  log::error("a routine threw an exception; the game code must not throw");
  std::terminate();
}

bool Routine::await_suspend(Handle outer) {
  outer.promise().child = handle_;
  handle_.promise().parent = outer;
  handle_.resume();  // the inner routine runs to its first wait now
  if (handle_.done()) {
    // The inner routine ended without suspending. Its frame goes away with the awaited Routine, so
    // a link kept here would dangle.
    outer.promise().child = {};
    return false;  // the outer one goes straight on
  }
  return true;
}

detail::WaitAwaiter wait_seconds(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Seconds;
  w.until_us = std::llround(static_cast<double>(seconds < 0 ? 0 : seconds) * 1e6);
  return {std::move(w)};
}
detail::WaitAwaiter next_frame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  return {std::move(w)};
}
detail::WaitAwaiter end_of_frame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  return {std::move(w)};
}
detail::WaitAwaiter wait_until(std::function<bool()> condition) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.condition = std::move(condition);
  return {std::move(w)};
}

}  // namespace pf
