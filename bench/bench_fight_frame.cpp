// One fight frame of mission 1 level 1 (input, physics steps, updates, routines, scheduled
// calls, late updates, the bot's look at the fight): the player and three enemies fighting,
// nobody able to lose, so the frame stays a fight frame however long the measurement runs.
// Reported as the mean time per frame and the median, 90th and 99th percentile of single frames.
#include <benchmark/benchmark.h>

#include <chrono>

#include "FightBench.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Timeline.h"

namespace {

constexpr int kSettleFrames = 120;  // enemies close in, buffers reach their size
constexpr int kEnemiesToAdd = 1;    // the stage's first wave brings two

void BM_FightFrame(benchmark::State& state) {
    bench::FightRig rig(1, 1);
    if (!rig.runUntilFightStarts()) {
        state.SkipWithError("the fight never started");
        return;
    }
    rig.addEnemies(kEnemiesToAdd);
    rig.makeEndless();
    yb::Timeline::of(rig.world()).setEnabled(state.range(0) != 0);
    for (int i = 0; i < kSettleFrames; ++i) rig.tick();
    bench::FrameTimes times;
    times.reserve(1 << 20);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rig.tick();
        times.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["fighters"] = rig.fighters();
    state.counters["colliders"] = static_cast<double>(eng::PhysicsWorld::of(rig.world()).colliderCount());
    state.counters["objects"] = static_cast<double>(rig.world().objectCount());
    state.counters["timeline_lines"] = static_cast<double>(yb::Timeline::of(rig.world()).lines().size());
    state.counters["p50_us"] = times.percentileMicros(0.5);
    state.counters["p90_us"] = times.percentileMicros(0.9);
    state.counters["p99_us"] = times.percentileMicros(0.99);
}
BENCHMARK(BM_FightFrame)->ArgName("timeline")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
