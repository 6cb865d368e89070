// Timed calls and routine resumption.
#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

Scheduler::~Scheduler() {
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
}

void Scheduler::clear() {
  calls_.clear();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
}

void Scheduler::set_clock(int64_t now_us, uint64_t frame) {
  now_us_ = now_us;
  frame_ = frame;
  detail::set_clock_for_waits(now_us, frame);
}

void Scheduler::call(Component& target, std::string_view method, int64_t delay_us,
                     int64_t period_us) {
  Call c;
  c.target = Ref<Component>(&target);
  c.method = std::string(method);
  c.period_us = period_us;
  c.frame = frame_;
  calls_.emplace(Key{now_us_ + std::max<int64_t>(0, delay_us), ++seq_}, std::move(c));
}

void Scheduler::call(Ref<Tracked> guard, std::function<void()> fn, int64_t delay_us) {
  Call c;
  c.guard = std::move(guard);
  c.fn = std::move(fn);
  c.frame = frame_;
  calls_.emplace(Key{now_us_ + std::max<int64_t>(0, delay_us), ++seq_}, std::move(c));
}

void Scheduler::cancel(const Component& target, std::string_view method) {
  std::erase_if(calls_, [&](const auto& kv) {
    return kv.second.target.get() == &target && kv.second.method == method;
  });
}

bool Scheduler::pending(const Component& target, std::string_view method) const {
  for (auto& [key, c] : calls_)
    if (c.target.get() == &target && c.method == method) return true;
  return false;
}

void Scheduler::run_due() {
  // A call runs in a later frame than the one it was scheduled in, so a delay of 0 means "at the
  // next pass". Calls may schedule and cancel others, so the walk restarts after each call.
  for (;;) {
    auto it = calls_.begin();
    while (it != calls_.end() && it->first.due_us <= now_us_ && it->second.frame >= frame_) ++it;
    if (it == calls_.end() || it->first.due_us > now_us_) return;
    Call c = std::move(it->second);
    const Key key = it->first;
    calls_.erase(it);
    if (c.fn) {
      if (c.guard) c.fn();
      continue;
    }
    Component* target = c.target.get();
    if (!target) continue;  // its component was destroyed
    if (c.period_us > 0) {
      Call again = c;
      calls_.emplace(Key{key.due_us + c.period_us, ++seq_}, std::move(again));
    } else if (c.period_us < 0) {
      Call again = c;  // a zero period repeats once per frame
      again.frame = frame_;
      calls_.emplace(Key{now_us_, ++seq_}, std::move(again));
    }
    if (!target->invoke(c.method))
      log::debug("timed call '" + c.method + "' has no receiver on '" + target->object().name() +
                 "'");
  }
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  Routine::Handle h = routine.release();
  // Registered before its first run, so it can be stopped from inside (its owner switched off).
  const RoutineId id = ++last_routine_;
  routines_.push_back({id, Ref<Component>(&owner), h});
  resuming_.push_back(h);
  h.resume();  // runs to its first wait now
  resuming_.pop_back();
  for (auto& r : routines_)
    if (r.id == id && (h.done() || r.stop_requested)) {
      h.destroy();
      r.handle = {};
      return 0;
    }
  return id;
}

void Scheduler::stop_entry(Running& r) {
  if (!r.handle) return;
  if (std::find(resuming_.begin(), resuming_.end(), r.handle) != resuming_.end()) {
    r.stop_requested = true;  // it is on the stack right now
    return;
  }
  r.handle.destroy();
  r.handle = {};
}

void Scheduler::stop(RoutineId id) {
  for (auto& r : routines_)
    if (r.id == id) stop_entry(r);
}

void Scheduler::stop_owned_by(const Component& owner) {
  for (auto& r : routines_)
    if (r.handle && r.owner.get() == &owner) stop_entry(r);
}

void Scheduler::stop_owned_by_object(const SceneObject& object) {
  for (auto& r : routines_) {
    if (!r.handle) continue;
    Component* owner = r.owner.get();
    if (owner && &owner->object() == &object) stop_entry(r);
  }
}

bool Scheduler::running(RoutineId id) const {
  for (auto& r : routines_)
    if (r.id == id) return static_cast<bool>(r.handle);
  return false;
}

bool Scheduler::wait_over(const RoutineWait& w, bool end_of_frame) const {
  using K = RoutineWait::Kind;
  if (end_of_frame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::None:
      return true;
    case K::EndOfFrame:
      return false;
    case K::NextFrame:
      return frame_ > w.since_frame;
    case K::Seconds:
      return frame_ > w.since_frame && now_us_ >= w.until_us;
    case K::Until:
      return frame_ > w.since_frame && (!w.condition || w.condition());
  }
  return true;
}

bool Scheduler::advance(Routine::Handle top, bool end_of_frame) {
  Routine::Handle h = top;
  for (;;) {
    // Code of a destroyed component must not run: the whole chain ends.
    if (h.promise().has_code_owner && h.promise().code_owner.expired()) return true;
    if (!h.promise().child) break;
    h = h.promise().child;
  }
  if (!wait_over(h.promise().wait, end_of_frame)) return false;
  h.promise().wait = {};
  h.resume();
  // An inner routine that ended hands control back to its outer one at once.
  while (h.done() && h != top) {
    Routine::Handle outer = h.promise().parent;
    outer.promise().child = {};
    outer.resume();
    h = outer;
    while (h.promise().child && !h.done()) h = h.promise().child;
    if (!h.done()) break;
  }
  return top.done();
}

void Scheduler::resume_routines(bool end_of_frame) {
  const size_t count = routines_.size();  // routines started during the pass wait for the next
  for (size_t i = 0; i < count; ++i) {
    Routine::Handle h = routines_[i].handle;
    if (!h) continue;
    if (!routines_[i].owner) {  // owner destroyed
      h.destroy();
      routines_[i].handle = {};
      continue;
    }
    resuming_.push_back(h);
    const bool ended = advance(h, end_of_frame);
    resuming_.pop_back();
    if (ended || routines_[i].stop_requested) {
      h.destroy();
      routines_[i].handle = {};
    }
  }
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
}

}  // namespace pf
