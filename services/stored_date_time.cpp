// Stored date-times.
#include "services/stored_date_time.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/os/calendar.hpp"
#include "platform/storage/store.hpp"
#include "services/log_system.hpp"

namespace services {

// Saves date-times as text in the store and measures the time passed since one was saved. Reading
// parses the same general text that store_date_time writes, so the two must keep using one format.
pf::DateTime local_now() {
  return pf::Engine::current().system<pf::Calendar>().now();
}

std::optional<pf::DateTime> stored_date_time(std::string_view key) {
  const std::string text = pf::store::get_string(key, "");
  if (text.empty()) return std::nullopt;
  std::optional<pf::DateTime> t = pf::DateTime::parse_general_text(text);
  if (!t) pf::log::warn("stored date " + std::string(key) + " does not read: \"" + text + "\"");
  return t;
}

void store_date_time(std::string_view key, pf::DateTime t) {
  pf::store::set_string(key, t.general_text());
}

// A missing or unreadable date gives the same zero span as one stored this very moment, so a
// caller that must tell them apart should ask stored_date_time. A stored time later than the clock
// is not clamped here.
pf::TimeSpan time_since_stored(std::string_view key) {
  const std::optional<pf::DateTime> then = stored_date_time(key);
  if (!then) {
    LogSystem::Log("Not saved time..");
    return {};
  }
  return local_now() - *then;
}

}  // namespace services
