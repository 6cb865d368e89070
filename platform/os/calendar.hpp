// The calendar the game reads "now" from: the system clock in local time, or a fake clock that
// tests (and anything that needs a fixed day) set and move by hand.
#pragma once

#include <optional>

#include "platform/core/engine_system.hpp"
#include "platform/os/date_time.hpp"

namespace pf {

class Engine;

class Calendar : public EngineSystem {
 public:
  explicit Calendar(Engine&) {}

  // The current local date and time: the fake clock's when it is set, else the system's.
  DateTime now() const;

  // From here on now() is t until it is moved or set again.
  void set_now(DateTime t) { fake_ = t; }
  // Moves the fake clock (from the system's current time when none was set).
  void advance(TimeSpan s) { fake_ = now() + s; }
  void use_system_clock() { fake_.reset(); }
  bool faked() const { return fake_.has_value(); }

 private:
  std::optional<DateTime> fake_;
};

}  // namespace pf
