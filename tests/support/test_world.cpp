// Test support implementation.
#include "tests/support/test_world.hpp"

#include <unistd.h>
#include <atomic>

namespace pf::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("bikegame-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

LogTap::LogTap() {
  previous_ = log::set_sink([this](log::Level, std::string_view m) { lines_.emplace_back(m); });
}
LogTap::~LogTap() {
  log::set_sink(previous_);
}

bool LogTap::contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace pf::test
