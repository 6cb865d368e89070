// Helpers shared by the storage tests: a throwaway folder and a log capture.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/log.hpp"

namespace pf::test {

// A fresh, uniquely named folder under the system temp folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    for (;;) {
      path_ = std::filesystem::temp_directory_path() /
              ("bikegame-storage-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
      if (std::filesystem::create_directory(path_)) break;
    }
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Collects log lines while alive and puts the previous sink back afterwards.
class LogCapture {
 public:
  struct Line {
    log::Level level;
    std::string text;
  };

  LogCapture()
      : previous_(log::set_sink([this](log::Level level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
        })) {}
  ~LogCapture() { log::set_sink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  int count_at_least(log::Level level) const {
    int n = 0;
    for (const Line& line : lines_) n += line.level >= level ? 1 : 0;
    return n;
  }

 private:
  std::vector<Line> lines_;
  log::Sink previous_;
};

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pf::test
