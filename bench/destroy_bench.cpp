// Cost of destroying many objects at once: a parent with 30,000 children, and 10,000 bodies
// made one by one, each destroyed on its own in the same frame. Both should grow linearly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace {

// Each pass builds a new engine and its objects before the clock starts, so only the destruction
// is measured.
void BM_DestroyParentOfManyChildren(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    pf::Engine engine;
    pf::Ref<pf::SceneObject> parent = pf::SceneObject::create("parent");
    for (int i = 0; i < n; ++i) pf::SceneObject::create("child", &parent->transform());
    const auto t0 = std::chrono::steady_clock::now();
    pf::SceneObject::destroy(*parent);
    // Stepped inside the timed span, so any clean-up that destroy leaves to the frame is counted
    // too.
    engine.step_frame();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.SetComplexityN(n);
}
// Manual time makes the library use the value given to SetIterationTime, not the whole loop body.
// Linear growth shows as about three times the time from 10,000 to 30,000.
BENCHMARK(BM_DestroyParentOfManyChildren)
    ->Arg(10000)
    ->Arg(30000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_DestroyManyBodies(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    pf::Engine engine;
    std::vector<pf::Ref<pf::SceneObject>> bodies;
    for (int i = 0; i < n; ++i) {
      pf::Ref<pf::SceneObject> o = pf::SceneObject::create("box");
      // A grid 100 wide at one-unit spacing, the integer division giving the row: i = 250 lands at
      // (50, 2).
      o->transform().set_position({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
      o->add<pf::BoxCollider2D>(pf::Vec2{0.5f, 0.5f});
      o->add<pf::Body2D>();
      bodies.push_back(o);
    }
    // An untimed frame first, which keeps the new bodies' first-step work out of the figure.
    engine.step_frame();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto& o : bodies) pf::SceneObject::destroy(*o);
    engine.step_frame();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_DestroyManyBodies)
    ->Arg(3000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
