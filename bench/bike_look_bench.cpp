// Cost of drawing the player's bike and rider on a 1280x720 canvas, alone: level 1 mid-ride, the
// bike's look sketched through the level's camera (what the scene drawer does for it each frame).
#include <benchmark/benchmark.h>

#include "content/bike/bike_look.hpp"
#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/sketch.hpp"
#include "ride/rbike.hpp"

namespace {

void BM_DrawBikeAndRider(benchmark::State& state) {
  pf::Engine engine;
  engine.system<pf::Input>().set_screen_size(1280, 720);
  content::RunOptions run;
  run.level = 1;
  run.hold = "ForwardInput";
  content::start_run(engine, run, nullptr);
  engine.run_for(9.5);
  const content::BikeLook* look =
      RBike::obj ? RBike::obj->object().get_in_children<content::BikeLook>() : nullptr;
  const pf::Camera* camera = pf::Camera::main();
  if (!look || !camera) {
    state.SkipWithError("no bike or no camera");
    return;
  }
  pf::Canvas canvas(1280, 720);
  for (auto _ : state) {
    pf::Sketch sketch(canvas, *camera, 0);
    look->sketch(sketch);
    sketch.flush();
    benchmark::DoNotOptimize(canvas.pixels().data);
  }
}
BENCHMARK(BM_DrawBikeAndRider)->Unit(benchmark::kMicrosecond);

}  // namespace
