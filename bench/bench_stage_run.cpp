// A whole stage simulated headless: mission 1 level 1 from the load of "Game" to the end of
// the level-end screen, at the runner's fixed frame step with the bot playing and the runner's
// spectator watching, as `yard-brawler --headless --autoplay --mission 1 --level 1` does.
// Frames are either one physics step long (fixed_step 1: the fastest faithful simulation) or
// the runner's default 1/60 s (fixed_step 0).
// Reported as simulated seconds per wall second, with the timeline kept (1) or off (0), and
// the wall time of each part of the stage: booting the World, the first frame (it builds the
// scenes), then per frame the loading and count-down, the fight, and the level-end screen.
// second_fight 1 measures the stage played again in the same World, as a session's next fight
// is: the World is booted and the game's data tables were read by the first, unmeasured run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "FightBench.h"
#include "FightWatch.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/level/GameSceneController.h"

namespace {

constexpr float kLongestStageSeconds = 900.0f;  // the runner's own limit for a fight

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

enum Phase { Build, Loading, Fight, End, PhaseCount };

Phase phaseOf(eng::World& world, const app::FightWatch& watch) {
    if (!watch.outcome().empty()) return End;
    auto* scene = world.findObjectOfType<yb::GameSceneController>();
    return scene && scene->isGameStarted ? Fight : Loading;
}

// Plays the stage that the World has just been told to load, to the end of its level-end screen.
// Returns true when the level was won. Adds the wall time of each part to `phaseWall`.
// The clock is read only where the phase changes, so that timing the parts costs the run
// next to nothing.
bool playStage(bench::FightRig& rig, float step, double* phaseWall, double* phaseFrames) {
    app::FightWatch watch(rig.world());
    const float start = rig.world().time().time();
    const int64_t firstFrame = rig.world().time().frameCount();
    Phase timed = Build;
    auto since = Clock::now();
    while (rig.world().time().time() - start < kLongestStageSeconds) {
        const Phase phase = rig.world().time().frameCount() == firstFrame ? Build : phaseOf(rig.world(), watch);
        if (phaseWall && phase != timed) {
            const auto now = Clock::now();
            phaseWall[timed] += std::chrono::duration<double>(now - since).count();
            since = now;
            timed = phase;
        }
        rig.tick(step);
        const bool over = watch.observe();
        if (phaseFrames) phaseFrames[phase] += 1.0;
        if (over) break;
    }
    if (phaseWall) phaseWall[timed] += secondsSince(since);
    return watch.outcome() == "won";
}

void BM_StageRun(benchmark::State& state) {
    const bool secondFight = state.range(2) != 0;
    double simulated = 0.0, wall = 0.0, setup = 0.0;
    double phaseWall[PhaseCount] = {}, phaseFrames[PhaseCount] = {};
    int64_t frames = 0;
    int won = 0;
    for (auto _ : state) {
        if (secondFight) state.PauseTiming();
        auto t0 = Clock::now();
        bench::FightRig rig(1, 1);
        yb::Timeline::of(rig.world()).setEnabled(state.range(0) != 0);
        const float step = state.range(1) != 0 ? rig.world().time().fixedDeltaTime() : bench::kFrameStep;
        if (secondFight) {
            playStage(rig, step, nullptr, nullptr);
            auto& hub = yb::GameController::Instance(rig.world());
            hub.SelectedMission = 1;
            hub.SelectedLevel = 1;
            rig.world().scenes().loadScene("Game");  // built at the end of the first measured frame
            state.ResumeTiming();
            t0 = Clock::now();
        }
        const float startTime = rig.world().time().time();
        const int64_t startFrame = rig.world().time().frameCount();
        setup += secondsSince(t0);
        won += playStage(rig, step, phaseWall, phaseFrames);
        wall += secondsSince(t0);
        simulated += rig.world().time().time() - startTime;
        frames += rig.world().time().frameCount() - startFrame;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["sim_per_wall"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["sim_seconds"] = simulated / runs;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["won"] = won;
    state.counters["boot_ms"] = setup / runs * 1e3;
    state.counters["build_ms"] = phaseWall[Build] / runs * 1e3;
    const char* names[PhaseCount] = {"", "loading_us_per_frame", "fight_us_per_frame", "end_us_per_frame"};
    for (int p = Loading; p < PhaseCount; ++p)
        state.counters[names[p]] = phaseFrames[p] > 0.0 ? phaseWall[p] / phaseFrames[p] * 1e6 : 0.0;
}
BENCHMARK(BM_StageRun)
    ->ArgNames({"timeline", "fixed_step", "second_fight"})
    ->Args({1, 1, 0})
    ->Args({0, 1, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
