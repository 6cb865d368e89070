// Test support implementation.
#include "tests/support/test_world.hpp"

#include <unistd.h>
#include <atomic>

namespace pf::test {

// Gives tests a private folder and a record of log lines. Process id and counter keep folder names
// apart between and within running processes; leftovers under a reused id are cleared first. A
// LogTap's sink points at the object itself, so nested taps must end in reverse order.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("bikegame-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

LogTap::LogTap() {
  previous_ = log::set_sink([this](log::Level level, std::string_view m) {
    lines_.push_back({level, std::string(m)});
  });
}
LogTap::~LogTap() {
  log::set_sink(previous_);
}

bool LogTap::contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

int LogTap::count_at_least(log::Level level) const {
  int n = 0;
  // Relies on log::Level's values rising with severity.
  for (const Line& l : lines_) n += l.level >= level ? 1 : 0;
  return n;
}

}  // namespace pf::test
