// TestWorld: a fresh engine per test with fixed frames, a temporary data folder and a log tap.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "tests/support/loopback_server.hpp"

namespace pf::test {

// A folder under the system temp folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Collects log lines while alive and puts the previous sink back afterwards.
class LogTap {
 public:
  struct Line {
    log::Level level;
    std::string text;
  };
  LogTap();
  ~LogTap();
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  int count_at_least(log::Level level) const;

 private:
  std::vector<Line> lines_;
  log::Sink previous_;
};

class TestWorld : public ::testing::Test {
 protected:
  TempDir data;
  // Online runs fetch from a refused loopback address (see with_refused_settings).
  Engine engine{EngineConfig{with_refused_settings(data.path()), 1, 60}};

  // Advances whole headless frames until `seconds` of real time have passed.
  void run_for(double seconds) { engine.run_for(seconds); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }
};

}  // namespace pf::test
