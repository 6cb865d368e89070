// The ad kit's diagnostic logger: its lines go to the debug log, and nothing depends on them.
#pragma once

#include <string_view>

#include "platform/core/log.hpp"

class LogSystem {
 public:
  static void Log(std::string_view msg) { pf::log::debug(msg); }
  static void LogError(std::string_view msg) { pf::log::debug(msg); }
  static void LogWarning(std::string_view msg) { pf::log::debug(msg); }
};
