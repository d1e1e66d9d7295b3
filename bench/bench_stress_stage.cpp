// The fight frame on a crowded stage built by the benchmark: mission 1 level 1 with enemies
// added until the player and N - 1 enemies fight among 2 N extra breakable props (besides the
// yard's own), nobody able to lose. The per-fighter figure shows whether the cost grows
// faster than the crowd.
#include <benchmark/benchmark.h>

#include <chrono>

#include "FightBench.h"
#include "game/core/Timeline.h"

namespace {

constexpr int kSettleFrames = 120;
constexpr int kStageEnemies = 2;  // the first wave's own
constexpr int kPropsPerFighter = 2;

void BM_StressStage(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    bench::FightRig rig(1, 1);
    if (!rig.runUntilFightStarts()) {
        state.SkipWithError("the fight never started");
        return;
    }
    rig.addEnemies(fighters - 1 - kStageEnemies);
    rig.addProps(kPropsPerFighter * fighters);
    rig.makeEndless();
    yb::Timeline::of(rig.world()).setEnabled(false);
    for (int i = 0; i < kSettleFrames; ++i) rig.tick();
    bench::FrameTimes times;
    times.reserve(1 << 20);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rig.tick();
        times.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    const double p50 = times.percentileMicros(0.5);
    state.counters["fighters"] = rig.fighters();
    state.counters["objects"] = static_cast<double>(rig.world().objectCount());
    state.counters["p50_us"] = p50;
    state.counters["p90_us"] = times.percentileMicros(0.9);
    state.counters["p50_us_per_fighter"] = p50 / fighters;
}
BENCHMARK(BM_StressStage)->ArgName("fighters")->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
