// Picks the saved-data folder from the command line and the XDG environment.
#include "platform/storage/data_dir.hpp"

#include <cstdlib>

namespace pf {
namespace {

// An empty variable counts as unset, as the XDG base directory rules ask.
const char* env_or_null(const char* name) {
  const char* value = std::getenv(name);
  return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

}  // namespace

std::filesystem::path resolve_data_dir(const std::string& cli_data_dir) {
  if (!cli_data_dir.empty()) return std::filesystem::path(cli_data_dir);
  if (const char* xdg = env_or_null("XDG_DATA_HOME")) {
    return std::filesystem::path(xdg) / "bikegame";
  }
  if (const char* home = env_or_null("HOME")) {
    return std::filesystem::path(home) / ".local" / "share" / "bikegame";
  }
  return std::filesystem::path(".") / "bikegame-data";
}

}  // namespace pf
