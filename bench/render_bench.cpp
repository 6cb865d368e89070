// Cost of drawing one 1280x720 frame on the software canvas: level 1 mid-ride as bikegame shows
// it (the level, the bike and rider, the control overlay), and the same frame written as a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/screenshots.hpp"

namespace {

constexpr int k_width = 1280, k_height = 720;

// Level 1 ridden on the held throttle for 9.5 s (the bike is on the first bumps).
void build_scene(pf::Engine& engine) {
  engine.system<pf::Input>().set_screen_size(k_width, k_height);
  content::RunOptions run;
  run.level = 1;
  run.hold = "ForwardInput";
  content::start_run(engine, run, nullptr);
  engine.run_for(9.5);
}

void BM_DrawFrame(benchmark::State& state) {
  pf::Engine engine;
  build_scene(engine);
  pf::Canvas canvas(k_width, k_height);
  pf::FrameDrawer& drawer = engine.system<pf::FrameDrawer>();
  drawer.draw_frame(canvas);
  if (drawer.scene().shapes_drawn() == 0) {
    // The content is read from the working folder: anywhere else the level is empty and the
    // figure would be that of a bare sky.
    state.SkipWithError("level 1 drew nothing: run the benchmark from the repository root");
    return;
  }
  for (auto _ : state) {
    drawer.draw_frame(canvas);
    benchmark::DoNotOptimize(canvas.pixels().data);
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["shapes"] = drawer.scene().shapes_drawn();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_WriteScreenshot(benchmark::State& state) {
  pf::Engine engine;
  build_scene(engine);
  pf::Canvas canvas(k_width, k_height);
  engine.system<pf::FrameDrawer>().draw_frame(canvas);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "bikegame-render-bench.png";
  for (auto _ : state) pf::write_png(canvas, file, nullptr);
  std::filesystem::remove(file);
}
BENCHMARK(BM_WriteScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
