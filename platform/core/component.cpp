// Component bookkeeping: enable state, the by-name table, timed calls and routines.
#include "platform/core/component.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {
namespace {
// Rounds to the nearest microsecond: 0.02f is slightly below 0.02, and truncating would give 19999
// instead of 20000.
int64_t to_us(float seconds) {
  return std::llround(static_cast<double>(seconds) * 1e6);
}
}  // namespace

// Ids count up from 0 without gaps, which lets is_a index its answer table by them.
int detail::next_component_type_id() {
  static int next = 0;
  return next++;
}

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}

bool Component::active_and_enabled() const {
  return owner_ && enabled_ && owner_->active_in_hierarchy() && !destroy_pending_;
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The frame loop clears may_run on an entry it finds disabled and then skips it, so without this
  // call an enabled component would get no more frame callbacks.
  if (on && owner_ && owner_->engine_) owner_->engine_->may_run_again(*this);
  if (!owner_ || !owner_->active_in_hierarchy() || !created_) return;
  if (on) {
    run_enable();
  } else {
    run_disable();
  }
}

void Component::run_enable() {
  if (enable_ran_) return;
  // Set before the callback, so an on_enable that disables its own component still gets the
  // matching on_disable.
  enable_ran_ = true;
  on_enable();
  // on_start waits for the engine's start pass; start_queued_ keeps a component switched off and
  // on again before that pass from being queued twice.
  if (!started_ && !start_queued_ && owner_->engine_) {
    start_queued_ = true;
    owner_->engine_->start_queue_.push_back(Ref<Component>(this));
  }
}

void Component::run_disable() {
  if (!enable_ran_) return;
  enable_ran_ = false;
  on_disable();
}

void Component::add_exposed(std::string_view name, Exposed e) {
  // Each name has one entry, so exposing it again replaces the earlier method.
  for (auto& [n, x] : exposed_)
    if (n == name) {
      x = std::move(e);
      return;
    }
  exposed_.emplace_back(std::string(name), std::move(e));
}

const Component::Exposed* Component::find_exposed(std::string_view name) const {
  for (auto& [n, x] : exposed_)
    if (n == name) return &x;
  return nullptr;
}

bool Component::exposes(std::string_view name) const {
  return find_exposed(name) != nullptr;
}

bool Component::invoke(std::string_view name) {
  const Exposed* e = find_exposed(name);
  if (!e) return false;
  if (e->call) {
    auto fn = e->call;  // the call may change the table
    fn(*this);
  } else if (e->routine) {
    start_routine(e->routine(*this));
  } else {
    // A method exposed only with a float argument is not run by this overload.
    return false;
  }
  return true;
}

bool Component::invoke(std::string_view name, float arg) {
  const Exposed* e = find_exposed(name);
  if (!e || !e->call_float) return false;
  auto fn = e->call_float;
  fn(*this, arg);
  return true;
}

void Component::call_later(std::string_view method, float delay_s) {
  Engine::current().scheduler().call(*this, method, to_us(delay_s), 0);
}

void Component::call_repeating(std::string_view method, float first_delay_s, float period_s) {
  const int64_t period = to_us(period_s);
  // call_later passes period 0 for a single call, so a period that rounds to 0 or less goes as -1
  // to stay distinct; 0.5 s goes as 500000.
  Engine::current().scheduler().call(*this, method, to_us(first_delay_s), period > 0 ? period : -1);
}

void Component::cancel_calls(std::string_view method) {
  Engine::current().scheduler().cancel(*this, method);
}

bool Component::is_calling(std::string_view method) const {
  return Engine::current().scheduler().pending(*this, method);
}

RoutineId Component::start_routine(Routine routine) {
  if (!owner_ || !owner_->active_in_hierarchy()) {
    log::warn("a routine cannot start on the inactive object '" + (owner_ ? owner_->name() : "") +
              "'");
    return 0;
  }
  // Set before the start, because the routine's first stretch runs inside that call; destroying
  // the component stops its routines only when this flag is set.
  started_routines_ = true;
  return Engine::current().scheduler().start(*this, std::move(routine));
}

RoutineId Component::start_routine(std::string_view exposed_name) {
  const Exposed* e = find_exposed(exposed_name);
  if (!e || !e->routine) {
    log::debug("no routine named '" + std::string(exposed_name) + "'");
    return 0;
  }
  // Copied out first, since making the routine runs component code that may change the table and
  // leave `e` dangling.
  auto make = e->routine;
  return start_routine(make(*this));
}

void Component::stop_routine(RoutineId id) {
  Engine::current().scheduler().stop(id);
}
void Component::stop_all_routines() {
  Engine::current().scheduler().stop_owned_by(*this);
}

}  // namespace pf
