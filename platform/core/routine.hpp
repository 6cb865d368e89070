// Resumable routines: C++20 coroutines owned by a component and resumed by the scheduler.
//
//   pf::Routine Blink() {
//     co_await pf::wait_seconds(0.5f);   // game seconds; a time scale of 0 holds it
//     co_await pf::next_frame();
//     co_await OtherRoutine();            // runs the inner routine to its end first
//   }
//   start_routine(Blink());
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/ref.hpp"

namespace pf {

// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  int64_t until_us = 0;             // Seconds: game time to reach
  uint64_t since_frame = 0;         // the frame the wait began in; resumes in a later frame
  std::function<bool()> condition;  // Until
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;   // inner routine being awaited
    std::coroutine_handle<promise_type> parent;  // set on an inner routine
    // The component whose method this routine is (or the one it takes first). Its code reads
    // that component, so the routine ends once it is destroyed, whoever owns the routine.
    std::weak_ptr<const char> code_owner;
    bool has_code_owner = false;

    promise_type() = default;
    template <class Self, class... Args>
    requires std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Args&...) : code_owner(self.token()), has_code_owner(true) {}

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine inside another runs it at once, and the outer one continues when it ends.
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(Handle outer);
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
// Awaitable that records a wait in the routine's promise.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits game seconds; a wait of 0 ends at the next frame.
detail::WaitAwaiter wait_seconds(float seconds);
// Waits until the next frame's routine pass.
detail::WaitAwaiter next_frame();
// Waits until the current frame has been drawn (end of this frame).
detail::WaitAwaiter end_of_frame();
// Waits until `condition` is true, checked once per frame from the next frame on.
// g++ 12 destroys temporaries made inside a co_await operand twice, which frees a capturing
// condition twice: make the awaiter a named local first (`auto w = pf::wait_until(ready);
// co_await w;`).
detail::WaitAwaiter wait_until(std::function<bool()> condition);

}  // namespace pf
