// Progression events, recorded and written as JSON lines.
#include "platform/analytics/analytics.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/log.hpp"

namespace pf {

// Keeps each progression event in memory and, once a file is set, appends it there as a line of
// JSON, opening the file anew for each event. The memory record comes first, so a failed write
// costs no recorded event.
const char* progression_name(Progression status) {
  switch (status) {
    case Progression::Start:
      return "Start";
    case Progression::Complete:
      return "Complete";
    case Progression::Fail:
      return "Fail";
  }
  return "Start";
}

void Analytics::write_to(std::filesystem::path file) {
  file_ = std::move(file);
  // A new file gets its own warning if it cannot be written. An error creating its directory is
  // not reported here.
  write_failed_ = false;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
}

void Analytics::initialise() {
  initialised_ = true;
}

void Analytics::progression_event(Progression status, std::string_view name) {
  // Microseconds become seconds: 4500000 is stored as 4.5.
  recorded_.push_back({status, std::string(name), static_cast<double>(engine_.now_us()) * 1e-6});
  if (!file_.empty()) append(recorded_.back());
}

void Analytics::append(const AnalyticsEvent& event) {
  std::ofstream out(file_, std::ios::app);
  const nlohmann::json line = {{"status", progression_name(event.status)},
                               {"name", event.name},
                               {"time", event.game_time_s}};
  out << line.dump() << '\n';
  if (out) return;
  if (!write_failed_)
    log::warn("analytics: cannot append to " + file_.string() + "; events stay in memory");
  write_failed_ = true;
}

}  // namespace pf
