// bikegame's display options: the headless loop with screenshots and the window runner.
#include "app/display.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/audio/mixer.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/os/application.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/screenshots.hpp"
#include "platform/render/window.hpp"

namespace app {
namespace {

constexpr int k_max_side_px = 16384;
// Headless runs waiting for a screenshot give up this long after its time, in case the game
// time stands still (a pause at time scale 0).
constexpr double k_screenshot_grace_s = 60;

struct Parsed {
  int width = 1280;
  int height = 720;
  pf::ScreenshotSchedule schedule;
};

std::optional<int> parse_side(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || v <= 0 || v > k_max_side_px)
    return std::nullopt;
  return v;
}

std::optional<Parsed> parse(const DisplayOptions& o, std::string* error) {
  Parsed p;
  const size_t x = o.size.find('x');
  const auto w = x == std::string::npos ? std::nullopt : parse_side(o.size.substr(0, x));
  const auto h = x == std::string::npos ? std::nullopt : parse_side(o.size.substr(x + 1));
  if (!w || !h) {
    *error = "--size '" + o.size + "': expected WIDTHxHEIGHT in pixels, each 1 to " +
             std::to_string(k_max_side_px);
    return std::nullopt;
  }
  p.width = *w;
  p.height = *h;
  for (const std::string& s : o.screenshots) {
    auto r = pf::parse_screenshot_request(s, error);
    if (!r) return std::nullopt;
    p.schedule.add(std::move(*r));
  }
  return p;
}

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

// True when every requested screenshot was taken and written; reports those that were not.
bool report_missed(const pf::ScreenshotSchedule& schedule, const pf::Engine& engine) {
  for (const pf::ScreenshotRequest& r : schedule.pending()) {
    pf::log::warn("screenshot " + r.file.string() + " at " + seconds_text(r.time_s) +
                  " not taken: the run ended at game time " +
                  seconds_text(static_cast<double>(engine.now_us()) * 1e-6));
  }
  const auto& taken = schedule.taken();
  return schedule.empty() &&
         std::all_of(taken.begin(), taken.end(), [](const auto& t) { return t.written; });
}

// The recorded ride as an input script that `--input FILE` plays back (at the same --size, since
// the mouse and fingers are recorded as pixels).
bool write_recording(const pf::InputScript& script, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out << "# Played by hand in the window; pixel targets assume the same --size.\n" << script.text();
  if (!out.flush()) {
    std::fprintf(stderr, "error: cannot write the recording to %s\n", file.c_str());
    return false;
  }
  pf::log::info("recorded " + std::to_string(script.events().size()) + " presses and releases to " +
                file);
  return true;
}

}  // namespace

bool prepare_display(pf::Engine& engine, const DisplayOptions& options, std::string* error) {
  const auto p = parse(options, error);
  if (!p) return false;
  if (!options.record.empty() && !options.window) {
    *error = "--record needs --window (it records a ride played by hand)";
    return false;
  }
  engine.system<pf::Input>().set_screen_size(p->width, p->height);
  return true;
}

bool run_display(pf::Engine& engine, const DisplayOptions& options, double seconds,
                 bool seconds_given) {
  std::string error;
  auto parsed = parse(options, &error);
  if (!parsed) {
    pf::log::error(error);
    return false;
  }
  pf::ScreenshotSchedule& schedule = parsed->schedule;

  if (options.window) {
    pf::WindowSettings w;
    w.width = parsed->width;
    w.height = parsed->height;
    if (seconds_given) w.max_seconds = seconds;
    w.mixer = pf::audio::mix;
    w.after_frame = [&](pf::Canvas& canvas) {
      if (schedule.due(engine.now_us())) schedule.write_due(engine.now_us(), canvas);
    };
    w.key_targets = options.key_targets;
    pf::InputScript recorded;
    if (!options.record.empty()) w.record = &recorded;
    const int rc = pf::run_window(engine, w);
    const bool shots = report_missed(schedule, engine);
    const bool saved = options.record.empty() || write_recording(recorded, options.record);
    return shots && saved && rc == 0;
  }

  // The canvas is made only when a screenshot is due: most runs draw nothing.
  std::unique_ptr<pf::Canvas> canvas;
  const bool until_last = !seconds_given && !schedule.empty();
  const double run_s = until_last ? schedule.last_time_s() + k_screenshot_grace_s : seconds;
  const int64_t until = engine.real_now_us() + std::llround(run_s * 1e6);
  const bool may_end_early = !seconds_given && schedule.empty() && options.over;
  int64_t over_since_us = -1;  // game time from which the run has been over
  const pf::Application& app = engine.system<pf::Application>();
  while (engine.real_now_us() < until) {
    engine.step_frame();
    if (app.quit_requested()) break;  // the frame that asked has committed its store writes
    if (may_end_early) {
      if (!options.over()) {
        over_since_us = -1;
      } else if (over_since_us < 0) {
        over_since_us = engine.now_us();
      } else if (engine.now_us() - over_since_us >= std::llround(k_after_end_s * 1e6)) {
        break;
      }
    }
    if (schedule.due(engine.now_us())) {
      if (!canvas) canvas = std::make_unique<pf::Canvas>(parsed->width, parsed->height);
      schedule.take_due(engine, *canvas);
      if (until_last && schedule.empty()) break;
    }
  }
  return report_missed(schedule, engine);
}

}  // namespace app
