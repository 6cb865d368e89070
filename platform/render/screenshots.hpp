// Screenshots: PNG files of the canvas, and the list of game times to take them at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Canvas;
class Engine;

// Writes the canvas as an RGB PNG (alpha is dropped: a frame is opaque). False with a message
// when the file cannot be written.
bool write_png(const Canvas& canvas, const std::filesystem::path& file, std::string* error);

struct ScreenshotRequest {
  std::filesystem::path file;
  double time_s = 0;  // game time
};

// "FILE.png@T" with T in game seconds (>= 0); the last '@' splits, so a file name may hold one.
std::optional<ScreenshotRequest> parse_screenshot_request(std::string_view text,
                                                          std::string* error);

// Takes each requested screenshot at the first frame whose game time reaches its time.
class ScreenshotSchedule {
 public:
  struct Taken {
    std::filesystem::path file;
    double requested_s = 0;
    double frame_time_s = 0;  // game time of the frame written
    bool written = false;     // false when the file could not be written
  };

  void add(ScreenshotRequest request);
  bool empty() const { return pending_.empty(); }
  const std::vector<ScreenshotRequest>& pending() const { return pending_; }
  const std::vector<Taken>& taken() const { return taken_; }
  // The latest requested time among those pending, 0 with none.
  double last_time_s() const;

  // Whether a pending request is due in the frame now shown (game time in microseconds).
  bool due(int64_t game_now_us) const;
  // Writes every due request from the canvas (already drawn for this frame) and reports each
  // as an event line; returns how many were taken.
  int write_due(int64_t game_now_us, const Canvas& canvas);
  // For headless runs: draws the current engine's frame only when something is due, then
  // writes. Call once after each frame.
  int take_due(Engine& engine, Canvas& canvas);

 private:
  std::vector<ScreenshotRequest> pending_;
  std::vector<Taken> taken_;
};

}  // namespace pf
