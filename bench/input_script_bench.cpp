// Cost of scripted input at scale: thousands of clicks at one moment, and a long script written
// in descending time order (both must grow as N log N, not worse).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"

namespace {

std::string same_time_clicks(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "0.5 click " + std::to_string(i % 1280) + ",300\n";
  return text;
}

std::string descending_presses(int count) {
  std::string text;
  for (int i = count; i > 0; --i) {
    text += std::to_string(i * 0.001) + (i % 2 ? " press 10,10\n" : " release 10,10\n");
  }
  return text;
}

// Parses the script, plays it into a fresh engine's input and runs frames until every event
// has been applied and every touch has ended.
void play_through(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    pf::Engine engine(pf::EngineConfig{{}, 1, 60});
    pf::Input& input = engine.system<pf::Input>();
    std::string error;
    auto script = pf::InputScript::parse(text, &error);
    if (!script) {
      state.SkipWithError(error.c_str());
      return;
    }
    input.play(*script);
    while (!input.script_idle() || input.touch_count() > 0) engine.step_frame();
  }
  state.SetComplexityN(state.range(0));
}

void BM_ClicksAtOneTime(benchmark::State& state) {
  play_through(state, same_time_clicks(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ClicksAtOneTime)
    ->RangeMultiplier(4)
    ->Range(80, 5120)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_DescendingScriptParse(benchmark::State& state) {
  const std::string text = descending_presses(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string error;
    auto script = pf::InputScript::parse(text, &error);
    benchmark::DoNotOptimize(script);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DescendingScriptParse)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_DescendingScriptPlayed(benchmark::State& state) {
  play_through(state, descending_presses(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DescendingScriptPlayed)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
