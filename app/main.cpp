// bikegame: runs the game headless with a fixed frame time and scripted input (or in a window),
// printing what happens with game times; screenshots on request.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/display.hpp"
#include "content/content_dir.hpp"
#include "content/controls/control_overlay.hpp"
#include "content/run.hpp"
#include "content/trial/trial_scene.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/debug_lines.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "track/track_links.hpp"

namespace {

// Event lines go to stdout stamped with the game time; diagnostics go to stderr.
void install_output() {
  pf::log::set_sink([](pf::log::Level level, std::string_view text) {
    const int n = static_cast<int>(text.size());
    if (level == pf::log::Level::Event) {
      const double t = pf::Engine::current_or_null() ? pf::time::now() : 0.0;
      std::printf("[%8.3f] %.*s\n", t, n, text.data());
      std::fflush(stdout);
    } else {
      const char* tag = level == pf::log::Level::Error     ? "error"
                        : level == pf::log::Level::Warning ? "warning"
                        : level == pf::log::Level::Debug   ? "debug"
                                                           : "info";
      std::fprintf(stderr, "%s: %.*s\n", tag, n, text.data());
    }
  });
}

// Exit statuses (the README lists them): a run that did what was asked, a run that could not
// deliver a requested output, and a command line or set-up that was refused before the run.
constexpr int k_exit_output_failed = 1;
constexpr int k_exit_bad_arguments = 2;

// Longer than this is surely a typo (about 115 days), and keeps every time a sane number.
constexpr double k_max_seconds = 1e7;

int refuse(const std::string& sentence) {
  std::fprintf(stderr, "error: %s\n", sentence.c_str());
  return k_exit_bad_arguments;
}

template <class T>
std::optional<T> whole_number(const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> run_seconds(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (!std::isfinite(value) || value <= 0 || value > k_max_seconds) return std::nullopt;
  return value;
}

// The display options live here with the others, so that CLI11 is compiled in this unit only.
void add_display_options(CLI::App& cli, app::DisplayOptions& options) {
  cli.add_option("--screenshot", options.screenshots,
                 "Write the frame at game time T as a PNG: FILE.png@T (repeatable)")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  cli.add_option("--size", options.size, "Picture and window size in pixels, WxH")
      ->capture_default_str();
  cli.add_flag("--window", options.window, "Play in a window in real time");
  cli.add_option("--record", options.record,
                 "With --window: write what is pressed as an input script to FILE");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"bikegame: a side-view motorbike stunt and racing game"};
  std::string seconds_text, seed_text, level_text;
  std::string data_dir, content_dir, input_file;
  content::RunOptions run;
  cli.add_option("--seconds", seconds_text,
                 "Seconds of real time to run (headless, 1/60 s frames; default 120)");
  cli.add_option("--data-dir", data_dir, "Folder of the store");
  cli.add_option("--content-dir", content_dir,
                 "Folder of the levels (default: found beside the executable)");
  cli.add_option("--seed", seed_text, "Seed of the random source (default 1)");
  cli.add_option("--scene", run.scene, "Scene to start in");
  cli.add_option("--input", input_file, "Scripted input file");
  cli.add_option("--hold", run.hold, "Touch target pressed from time 0");
  cli.add_option("--level", level_text, "Play level N straight away");
  cli.add_flag("--no-ads", run.no_ads, "No interstitials and no banners");
  cli.add_flag("--fps", run.fps, "Show the frame rate in a corner of the menu and the levels");
  cli.add_flag("--debug-keys", track::debug_keys,
               "Right Ctrl fires every armed start trigger, Space blows up the walls");
  bool dev_view = false;
  cli.add_flag("--dev-view", dev_view,
               "Development view: draw the debug lines and rays, print the debug log");
  app::DisplayOptions display;
  display.key_targets = content::control_keys();
  add_display_options(cli, display);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help
    return refuse(std::string(e.what()) + " (see --help)");
  }
  // The editor's scenes ride the trial bike on the same keys.
  if (content::is_trial_scene(run.scene) || run.scene == "TutorialScene" ||
      run.scene == "LevelEditor")
    display.key_targets = content::trial_keys();

  double seconds = 120;
  const bool seconds_given = !seconds_text.empty();
  if (seconds_given) {
    const auto value = run_seconds(seconds_text);
    if (!value) {
      return refuse("--seconds '" + seconds_text +
                    "' is not a number of seconds above 0 and at most 10000000");
    }
    seconds = *value;
  }
  uint64_t seed = 1;
  if (!seed_text.empty()) {
    const auto value = whole_number<uint64_t>(seed_text);
    if (!value) return refuse("--seed '" + seed_text + "' is not a whole number 0 or more");
    seed = *value;
  }
  if (std::string why; !run.hold.empty() && !pf::InputScript::parse_target(run.hold, &why)) {
    return refuse("--hold '" + run.hold + "': " + why);
  }
  if (!level_text.empty()) {
    const auto value = whole_number<int>(level_text);
    if (!value || *value < 1) return refuse("--level '" + level_text + "' is not a level number");
    run.level = *value;
  }

  install_output();
  if (!content_dir.empty()) content::set_content_dir(content_dir);
  pf::Engine engine(pf::EngineConfig{pf::resolve_data_dir(data_dir), seed, 60});
  if (dev_view) {
    engine.system<pf::DebugLines>().set_shown(true);
    pf::log::set_min_level(pf::log::Level::Debug);
  }
  std::string error;
  if (!app::prepare_display(engine, display, &error)) return refuse(error);
  // This build's ads come from simulated networks; analytics go to a file in the data folder.
  run.app_networks = true;
  engine.system<pf::Analytics>().write_to(engine.config().data_dir / "analytics.jsonl");
  if (!input_file.empty()) {
    run.script = content::load_script(input_file, &error);
    if (!run.script) return refuse(error);
  }
  if (!content::start_run(engine, run, &error)) return refuse(error);
  if (run.level > 0) {
    display.over = [&engine] {
      return content::level_ended() && engine.system<pf::Input>().script_idle();
    };
  }
  const bool delivered = app::run_display(engine, display, seconds, seconds_given);
  for (const std::string& target : engine.system<pf::Input>().waiting_holds()) {
    pf::log::warn("--hold " + target + ": no target of that name appeared during the run");
  }
  content::report_end();
  const int status = delivered ? 0 : k_exit_output_failed;
#if !defined(__SANITIZE_ADDRESS__)
  // Taking the scene apart object by object would only hand its memory back to a process that is
  // ending: commit what is pending, flush the output and go. Every file the run writes is
  // complete by now (each is closed after each write), and no other thread has work to finish.
  // The sanitizer build still tears everything down, so faults and leaks there are still found.
  if (engine.has_store()) engine.store().flush();
  std::fflush(nullptr);
  std::_Exit(status);
#endif
  return status;
}
