// 600 fight frames of mission 1 level 1 (the player and three enemies under the bot, nobody
// able to lose) in one function, for an instruction count that does not depend on a noisy
// machine. Run it under callgrind with collection only inside that function:
//   bench/callgrind_fight.sh <build folder>
// On its own it runs like any benchmark and reports the wall time of the 600 frames.
#include <benchmark/benchmark.h>

#include "FightBench.h"
#include "game/core/Timeline.h"

namespace {

constexpr int kSettleFrames = 120;
constexpr int kCountedFrames = 600;

}  // namespace

namespace bench {

// Callgrind counts from the entry of this function to its exit (--toggle-collect).
__attribute__((noinline)) void countedFightFrames(FightRig& rig) {
    for (int i = 0; i < kCountedFrames; ++i) rig.tick();
}

}  // namespace bench

namespace {

void BM_FightFrames600(benchmark::State& state) {
    bench::FightRig rig(1, 1);
    if (!rig.runUntilFightStarts()) {
        state.SkipWithError("the fight never started");
        return;
    }
    rig.addEnemies(1);
    rig.makeEndless();
    yb::Timeline::of(rig.world()).setEnabled(false);
    for (int i = 0; i < kSettleFrames; ++i) rig.tick();
    for (auto _ : state) bench::countedFightFrames(rig);
}
BENCHMARK(BM_FightFrames600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
