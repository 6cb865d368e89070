// Cost of playing level 1 as bikegame plays it: the whole ride on the held throttle, from the
// scene load to the complete page, measured frame by frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/run.hpp"
#include "platform/core/engine.hpp"

namespace {

constexpr double k_ride_s = 25;  // the ride finishes at about 20 s; the page opens 1.5 s later

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(i), v.end());
  return v[i];
}

void BM_LevelOneRide(benchmark::State& state) {
  std::vector<double> frame_us;
  double simulated_s = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      pf::Engine engine;  // the store lives in memory
      content::RunOptions run;
      run.level = 1;
      run.hold = "ForwardInput";
      content::start_run(engine, run, nullptr);
      state.ResumeTiming();
      const int frames = static_cast<int>(k_ride_s * 60);
      for (int f = 0; f < frames; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.step_frame();
        const auto t1 = std::chrono::steady_clock::now();
        frame_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      }
      simulated_s += k_ride_s;
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["simulated_seconds_per_wall_second"] =
      benchmark::Counter(simulated_s, benchmark::Counter::kIsRate);
  state.counters["frame_p50_us"] = percentile(frame_us, 0.50);
  state.counters["frame_p99_us"] = percentile(frame_us, 0.99);
  state.counters["frame_max_us"] = *std::max_element(frame_us.begin(), frame_us.end());
}
BENCHMARK(BM_LevelOneRide)->Unit(benchmark::kMillisecond);

}  // namespace
