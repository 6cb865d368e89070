// Diagnostics: one line per message, to stderr by default, capturable by tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pf::log {

// Event lines are what a run reports happening (the game's own output), not diagnostics.
enum class Level { Debug, Info, Warning, Error, Event };

// Replaces where lines go; an empty function restores stderr. Returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink set_sink(Sink sink);

// Lines below this level are dropped (default: Info).
void set_min_level(Level level);

void write(Level level, std::string_view message);
inline void debug(std::string_view m) {
  write(Level::Debug, m);
}
inline void info(std::string_view m) {
  write(Level::Info, m);
}
inline void warn(std::string_view m) {
  write(Level::Warning, m);
}
inline void error(std::string_view m) {
  write(Level::Error, m);
}
inline void event(std::string_view m) {
  write(Level::Event, m);
}

}  // namespace pf::log
