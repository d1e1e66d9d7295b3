// A whole stage simulated headless: mission 1 level 1 from the load of "Game" to the end of
// the level-end screen, at the runner's fixed frame step with the bot playing and the runner's
// spectator watching, as `yard-brawler --headless --autoplay --mission 1 --level 1` does.
// Reported as simulated seconds per wall second, with the timeline kept (1) or off (0).
#include <benchmark/benchmark.h>

#include <chrono>

#include "FightBench.h"
#include "FightWatch.h"
#include "game/core/Timeline.h"

namespace {

constexpr float kLongestStageSeconds = 900.0f;  // the runner's own limit for a fight

void BM_StageRun(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    int64_t frames = 0;
    int won = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bench::FightRig rig(1, 1);
        yb::Timeline::of(rig.world()).setEnabled(state.range(0) != 0);
        app::FightWatch watch(rig.world());
        while (rig.world().time().time() < kLongestStageSeconds) {
            rig.tick();
            if (watch.observe()) break;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        simulated += rig.world().time().time();
        frames += rig.world().time().frameCount();
        won += watch.outcome() == "won";
    }
    state.counters["sim_per_wall"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["won"] = won;
}
BENCHMARK(BM_StageRun)->ArgName("timeline")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
