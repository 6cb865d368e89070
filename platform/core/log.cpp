// Diagnostics sink.
#include "platform/core/log.hpp"

#include <cstdio>
#include <utility>

namespace pf::log {
namespace {
Sink g_sink;
Level g_min = Level::Info;

const char* label(Level level) {
  switch (level) {
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
    case Level::Event:
      return "event";
  }
  return "?";
}
}  // namespace

Sink set_sink(Sink sink) {
  // Hands back the previous sink so a caller can restore it; an empty one returns output to the
  // standard streams.
  return std::exchange(g_sink, std::move(sink));
}
void set_min_level(Level level) {
  g_min = level;
}

void write(Level level, std::string_view message) {
  // The filter runs before the sink, so a sink never sees messages below the minimum.
  if (level < g_min) return;
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  if (level == Level::Event) {
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stdout, "%.*s\n", static_cast<int>(message.size()), message.data());
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", label(level), static_cast<int>(message.size()),
               message.data());
}

}  // namespace pf::log
