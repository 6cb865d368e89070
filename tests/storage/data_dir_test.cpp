// Checks which folder saved data goes to for each combination of flag and environment.
#include "platform/storage/data_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/env_restore.hpp"

namespace pf {
namespace {

using pf::test::EnvRestore;

// Null removes the variable, while "" leaves it set but empty; the cases need both states.
void set_or_unset(const char* name, const char* value) {
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

TEST(ResolveDataDir, PicksFolderByPrecedence) {
  struct Case {
    const char* cli;
    const char* xdg;   // nullptr: unset
    const char* home;  // nullptr: unset
    const char* expected;
  };
  // The flag wins over both variables, then XDG_DATA_HOME, then HOME, then a folder under the
  // current one. An empty value counts as unset: with "" for the flag and XDG, "/home/rider" gives
  // "/home/rider/.local/share/bikegame". The flag's folder is used as given, with no "bikegame"
  // added.
  const Case cases[] = {
      {"/games/saves", "/xdg", "/home/rider", "/games/saves"},
      {"relative/saves", nullptr, nullptr, "relative/saves"},
      {"", "/xdg", "/home/rider", "/xdg/bikegame"},
      {"", "", "/home/rider", "/home/rider/.local/share/bikegame"},
      {"", nullptr, "/home/rider", "/home/rider/.local/share/bikegame"},
      {"", nullptr, "", "./bikegame-data"},
      {"", nullptr, nullptr, "./bikegame-data"},
  };
  EnvRestore xdg_guard("XDG_DATA_HOME");
  EnvRestore home_guard("HOME");
  for (const Case& c : cases) {
    // Both variables are written for every case, so nothing carries over from the row before.
    set_or_unset("XDG_DATA_HOME", c.xdg);
    set_or_unset("HOME", c.home);
    EXPECT_EQ(resolve_data_dir(c.cli), std::filesystem::path(c.expected))
        << "cli='" << c.cli << "' xdg=" << (c.xdg ? c.xdg : "(unset)")
        << " home=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace pf
