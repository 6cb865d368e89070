// Cost of a trial level as bikegame plays it: level 2 on the held throttle, from the scene load
// through the intro flight and most of the ride, frame by frame (the trial bike is nine Bullet
// bodies on eight hinges).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/run.hpp"
#include "platform/core/engine.hpp"

namespace {

constexpr double k_ride_s = 15;  // the flight takes 6 s, the finish comes at about 19 s

void BM_TrialLevelTwoRide(benchmark::State& state) {
  std::vector<double> frame_us;
  double simulated_s = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      pf::Engine engine;
      content::RunOptions run;
      run.scene = "LEVEL2";
      run.hold = "Accel";
      content::start_run(engine, run, nullptr);
      state.ResumeTiming();
      for (int f = 0; f < static_cast<int>(k_ride_s * 60); ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.step_frame();
        frame_us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
      }
      simulated_s += k_ride_s;
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::sort(frame_us.begin(), frame_us.end());
  state.counters["simulated_seconds_per_wall_second"] =
      benchmark::Counter(simulated_s, benchmark::Counter::kIsRate);
  state.counters["frame_p50_us"] = frame_us[frame_us.size() / 2];
  state.counters["frame_p99_us"] = frame_us[frame_us.size() * 99 / 100];
}
BENCHMARK(BM_TrialLevelTwoRide)->Unit(benchmark::kMillisecond);

}  // namespace
