// The calendar's clocks.
#include "platform/os/calendar.hpp"

#include <chrono>

namespace pf {

DateTime Calendar::now() const {
  if (fake_) return *fake_;
  // The clock's tick length depends on the standard library, so it is cut to whole microseconds
  // here.
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return DateTime::from_unix_microseconds(us.count());
}

}  // namespace pf
