// bikegame: runs the game headless with a fixed frame time and scripted input (or in a window),
// printing what happens with game times; screenshots on request.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/display.hpp"
#include "content/content_dir.hpp"
#include "content/run.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_script.hpp"
#include "platform/storage/data_dir.hpp"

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
                                                           : "info";
      std::fprintf(stderr, "%s: %.*s\n", tag, n, text.data());
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"bikegame: a side-view motorbike stunt and racing game"};
  double seconds = 120;
  std::string data_dir, content_dir, input_file;
  uint64_t seed = 1;
  content::RunOptions run;
  auto* seconds_option =
      cli.add_option("--seconds", seconds, "Seconds of real time to run (headless, 1/60 s frames)")
          ->check(CLI::PositiveNumber);
  cli.add_option("--data-dir", data_dir, "Folder of the store");
  cli.add_option("--content-dir", content_dir,
                 "Folder of the levels (default: found beside the executable)");
  cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--scene", run.scene, "Scene to start in");
  cli.add_option("--input", input_file, "Scripted input file");
  cli.add_option("--hold", run.hold, "Touch target pressed from time 0");
  cli.add_option("--level", run.level, "Play level N straight away")->check(CLI::PositiveNumber);
  cli.add_flag("--no-ads", run.no_ads, "No interstitials and no banners");
  app::DisplayOptions display;
  app::add_display_options(cli, display);
  CLI11_PARSE(cli, argc, argv);

  install_output();
  if (!content_dir.empty()) content::set_content_dir(content_dir);
  pf::Engine engine(pf::EngineConfig{pf::resolve_data_dir(data_dir), seed, 60});
  if (std::string error; !app::prepare_display(engine, display, &error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return 2;
  }
  // This build's ads come from simulated networks; analytics go to a file in the data folder.
  run.app_networks = true;
  engine.system<pf::Analytics>().write_to(engine.config().data_dir / "analytics.jsonl");
  std::string error;
  if (!input_file.empty()) {
    run.script = pf::InputScript::load(input_file, &error);
    if (!run.script) {
      std::fprintf(stderr, "error: %s\n", error.c_str());
      return 2;
    }
  }
  if (!content::start_run(engine, run, &error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return 2;
  }
  const int rc = app::run_display(engine, display, seconds, seconds_option->count() > 0);
  content::report_end();
  return rc;
}
