// Date-times kept in the store as the locale's general date-and-time text, and the calendar's
// local now.
#pragma once

#include <optional>
#include <string_view>

#include "platform/os/date_time.hpp"

namespace services {

// The calendar's current local time.
pf::DateTime local_now();
// The stored date-time under key; none when the key is missing or empty, and none (with a
// warning) when its text does not read back (another locale's text, a corrupt value).
std::optional<pf::DateTime> stored_date_time(std::string_view key);
void store_date_time(std::string_view key, pf::DateTime t);
// Now minus the stored date-time; a zero span (with the line "Not saved time..") when none is
// stored.
pf::TimeSpan time_since_stored(std::string_view key);

}  // namespace services
