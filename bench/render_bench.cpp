// Cost of drawing one 1280x720 frame on the software canvas: the demonstration scene seen by a
// camera following the rig, and the same frame written out as a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/demo/wheel_rig.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/screenshots.hpp"

namespace {

constexpr int k_width = 1280, k_height = 720;

// The demonstration scene a second in, with a side-view camera over the rig.
void build_scene(pf::Engine& engine) {
  engine.system<pf::Input>().set_screen_size(k_width, k_height);
  content::demo::build_demo_scene();
  pf::Ref<pf::SceneObject> cam = pf::SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  pf::Camera& c = cam->add<pf::Camera>();
  c.orthographic = true;
  c.orthographic_size = 4;
  engine.run_for(1);
  const pf::Vec3 rig = pf::SceneObject::find("RigBody")->transform().position();
  cam->transform().set_position({rig.x, rig.y, -10});
}

void BM_DrawFrame(benchmark::State& state) {
  pf::Engine engine;
  build_scene(engine);
  pf::Canvas canvas(k_width, k_height);
  pf::FrameDrawer& drawer = engine.system<pf::FrameDrawer>();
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
