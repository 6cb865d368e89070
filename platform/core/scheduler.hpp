// Timed calls by method name and resumable routines, both in game time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace pf {

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // ---- Timed calls. period_us <= 0 means once.
  void call(Component& target, std::string_view method, int64_t delay_us, int64_t period_us);
  // An engine-internal call (delayed destruction), dropped when `guard` reads as none.
  void call(Ref<Tracked> guard, std::function<void()> fn, int64_t delay_us);
  void cancel(const Component& target, std::string_view method);
  bool pending(const Component& target, std::string_view method) const;
  // Runs every call due by now_us that was scheduled before this frame. A repeating call whose
  // period is shorter than the frame catches up: it runs as many times as periods have passed.
  void run_due();

  // ---- Routines.
  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stop_owned_by(const Component& owner);
  void stop_owned_by_object(const SceneObject& object);
  // Ends every routine and drops every pending call (engine teardown).
  void clear();
  bool running(RoutineId id) const;
  size_t routine_count() const { return routines_.size(); }
  // Resumes each routine whose wait is over (at most once per frame). end_of_frame selects the
  // routines waiting for the frame to be drawn.
  void resume_routines(bool end_of_frame);
  // The engine sets the clock at the start of each frame.
  void set_clock(int64_t now_us, uint64_t frame);
  int64_t now_us() const { return now_us_; }

 private:
  struct Key {
    int64_t due_us;
    uint64_t seq;
    bool operator<(const Key& o) const {
      return due_us != o.due_us ? due_us < o.due_us : seq < o.seq;
    }
  };
  struct Call {
    Ref<Component> target;
    std::string method;
    Ref<Tracked> guard;
    std::function<void()> fn;
    int64_t period_us = 0;
    uint64_t frame = 0;  // the frame it was first scheduled in
  };
  struct Running {
    RoutineId id;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stop_requested = false;  // stopped while it was running: ends at its next wait
  };
  void stop_entry(Running& r);
  // Resumes the innermost routine of a chain if its wait is over; true when the chain ended or
  // can no longer run (the component whose code it is was destroyed).
  bool advance(Routine::Handle top, bool end_of_frame);
  bool wait_over(const RoutineWait& w, bool end_of_frame) const;

  std::map<Key, Call> calls_;
  uint64_t seq_ = 0;
  int64_t now_us_ = 0;
  uint64_t frame_ = 0;
  std::vector<Running> routines_;
  RoutineId last_routine_ = 0;
  std::vector<Routine::Handle> resuming_;  // routines on the stack right now
  friend class Engine;
};

// The wait bookkeeping shared by the awaitables and the scheduler.
namespace detail {
void set_clock_for_waits(int64_t now_us, uint64_t frame);
}

}  // namespace pf
