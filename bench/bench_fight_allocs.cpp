// Heap allocations per fight frame in steady state: mission 1 level 1, the player and three
// enemies fighting under the bot, nobody able to lose, counted by the program's operator new
// over a long stretch of frames after the fight has settled. The target is zero. The timeline
// is a headless-runner feature that stores text lines, so it is off here, as in a game build.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "FightBench.h"
#include "game/core/Timeline.h"

namespace {

constexpr int kSettleFrames = 600;    // 10 s: every buffer of the fight has seen its largest use
constexpr int kMeasuredFrames = 3600;  // one minute of fighting per iteration

}  // namespace

namespace bench {

// The measured frames, on their own so that a profiler can be pointed at them to see where
// the allocations come from (callgrind --toggle-collect='bench::measuredFrames*').
__attribute__((noinline)) void measuredFrames(FightRig& rig, int frames) {
    for (int i = 0; i < frames; ++i) rig.tick();
}

}  // namespace bench

namespace {

void BM_FightAllocations(benchmark::State& state) {
    bench::FightRig rig(1, 1);
    if (!rig.runUntilFightStarts()) {
        state.SkipWithError("the fight never started");
        return;
    }
    rig.addEnemies(1);
    rig.makeEndless();
    yb::Timeline::of(rig.world()).setEnabled(false);
    for (int i = 0; i < kSettleFrames; ++i) rig.tick();
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::allocationCount();
        bench::measuredFrames(rig, kMeasuredFrames);
        allocations += bench::allocationCount() - before;
        frames += kMeasuredFrames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocs_total"] = static_cast<double>(allocations);
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_FightAllocations)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
