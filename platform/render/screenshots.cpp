// Screenshots: PNG encoding through stb_image_write with zlib's deflate (its one implementation
// lives here, with stb_image's PNG reader) and the schedule of requested game times.
#include "platform/render/screenshots.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"

#include <zlib.h>

#include <cstdlib>

namespace {
// stb's PNG writer frames and filters; zlib deflates, at its fastest level: stb's own deflate
// took most of a screenshot's time, and a shot is written once, not kept small.
unsigned char* deflate_fast(unsigned char* data, int length, int* out_length, int /*quality*/) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *out_length = static_cast<int>(size);
  return out;
}
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBIW_ZLIB_COMPRESS deflate_fast
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
// The PNG reader of screen_capture.cpp.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {
// One filter for every row (each pixel less the one to its left): the frames are flat shades,
// which it turns into runs of zeros, and stb's trial of all five filters per row cost more
// than the deflate.
[[maybe_unused]] const bool g_filter_fixed = [] {
  stbi_write_force_png_filter = 1;
  return true;
}();
}  // namespace

namespace pf {
namespace {

// Longer than any run (about 115 days), and small enough to count in microseconds.
constexpr double k_max_screenshot_time_s = 1e7;

int64_t to_us(double seconds) {
  return std::llround(seconds * 1e6);
}

}  // namespace

bool write_png(const Canvas& canvas, const std::filesystem::path& file, std::string* error) {
  const PixelView v = canvas.pixels();
  auto fail = [&](std::string why) {
    if (error) *error = "cannot write " + file.string() + ": " + why;
    return false;
  };
  if (!v.data) return fail("the canvas has no picture");
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return fail(ec.message());

  std::vector<uint8_t> rgb(static_cast<size_t>(v.width) * static_cast<size_t>(v.height) * 3);
  uint8_t* out = rgb.data();
  for (int y = 0; y < v.height; ++y) {
    const uint8_t* row = v.data + static_cast<size_t>(y) * static_cast<size_t>(v.pitch);
    for (int x = 0; x < v.width; ++x, row += 4, out += 3) {
      out[0] = row[0];
      out[1] = row[1];
      out[2] = row[2];
    }
  }
  if (!stbi_write_png(file.c_str(), v.width, v.height, 3, rgb.data(), v.width * 3))
    return fail("the PNG encoder could not write the file");
  return true;
}

std::optional<ScreenshotRequest> parse_screenshot_request(std::string_view text,
                                                          std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<ScreenshotRequest> {
    if (error) *error = "screenshot '" + std::string(text) + "': " + why;
    return std::nullopt;
  };
  const size_t at = text.rfind('@');
  if (at == std::string_view::npos) return fail("expected FILE.png@SECONDS");
  const std::string_view file = text.substr(0, at);
  const std::string_view time = text.substr(at + 1);
  if (file.empty()) return fail("no file name before '@'");
  double t = 0;
  const auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), t);
  if (ec != std::errc{} || end != time.data() + time.size() || time.empty())
    return fail("'" + std::string(time) + "' is not a number of seconds");
  if (!(t >= 0) || !(t <= k_max_screenshot_time_s))
    return fail("the time must be 0 to 10000000 seconds");
  return ScreenshotRequest{std::filesystem::path(file), t};
}

void ScreenshotSchedule::add(ScreenshotRequest request) {
  pending_.push_back(std::move(request));
}

double ScreenshotSchedule::last_time_s() const {
  double t = 0;
  for (const ScreenshotRequest& r : pending_) t = std::max(t, r.time_s);
  return t;
}

bool ScreenshotSchedule::due(int64_t game_now_us) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const ScreenshotRequest& r) { return game_now_us >= to_us(r.time_s); });
}

int ScreenshotSchedule::write_due(int64_t game_now_us, const Canvas& canvas) {
  int count = 0;
  const double now_s = static_cast<double>(game_now_us) * 1e-6;
  std::erase_if(pending_, [&](const ScreenshotRequest& r) {
    if (game_now_us < to_us(r.time_s)) return false;
    std::string error;
    const bool ok = write_png(canvas, r.file, &error);
    if (ok) {
      char at[32];
      std::snprintf(at, sizeof at, "%.3f", now_s);
      log::event("screenshot " + r.file.string() + " at " + at);
    } else {
      log::error(error);
    }
    taken_.push_back({r.file, r.time_s, now_s, ok});
    ++count;
    return true;
  });
  return count;
}

int ScreenshotSchedule::take_due(Engine& engine, Canvas& canvas) {
  if (!due(engine.now_us())) return 0;
  engine.system<FrameDrawer>().draw_frame(canvas);
  return write_due(engine.now_us(), canvas);
}

}  // namespace pf
