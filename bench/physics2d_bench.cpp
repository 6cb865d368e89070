// Cost of a frame of 2D physics: the two-wheel bike on edge-chain ground among N dynamic boxes.
#include <benchmark/benchmark.h>

#include "content/demo/wheel_rig.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace {

// Boxes stacked in loose columns over a long bumpy ground, so they fall, land and settle
// while the bike rolls.
void build_scene(int boxes) {
  std::vector<pf::Vec2> ground;
  for (int i = -100; i <= 100; ++i)
    ground.push_back({static_cast<float>(i), (i % 5 == 0) ? 0.3f : 0.0f});
  content::demo::build_ground(std::move(ground));
  content::demo::build_rig({-90, 1.0f}).body_rb->set_velocity({8, 0});
  constexpr int k_columns = 40;
  for (int i = 0; i < boxes; ++i) {
    pf::Ref<pf::SceneObject> box = pf::SceneObject::create("box");
    const float x = -80.0f + 4.0f * static_cast<float>(i % k_columns);
    const float y = 2.0f + 1.2f * static_cast<float>(i / k_columns);
    box->transform().set_position({x, y, 0});
    box->add<pf::BoxCollider2D>(pf::Vec2{0.8f, 0.8f});
    box->add<pf::Body2D>();
  }
}

void BM_BikeRigFrame(benchmark::State& state) {
  pf::Engine engine;
  build_scene(static_cast<int>(state.range(0)));
  engine.step_frame();
  const uint64_t steps_before = engine.physics_steps();
  for (auto _ : state) engine.step_frame();
  const double simulated_s =
      static_cast<double>(engine.physics_steps() - steps_before) * pf::time::fixed_delta();
  state.counters["simulated_seconds_per_wall_second"] =
      benchmark::Counter(simulated_s, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BikeRigFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
