// Cost of one World tick with 1,000 objects, each carrying an updating component, a component
// with a routine waiting in game time, and one with a repeating scheduled call.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/core/World.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0.0f;
    void update() override { angle += world().time().deltaTime(); }
};

struct Waiter : eng::Component {
    int wakes = 0;
    void start() override { startRoutine(loop()); }
    eng::Routine loop() {
        for (;;) {
            co_await eng::wait(0.25);
            ++wakes;
        }
    }
};

struct Ticker : eng::Component {
    int ticks = 0;
    void registerCalls() override { bind("Tick", &Ticker::Tick); }
    void start() override { invokeRepeating("Tick", 0.1f, 0.1f); }
    void Tick() { ++ticks; }
};

struct Idle : eng::Component {};

void BM_WorldTick(benchmark::State& state) {
    eng::World world;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        auto* go = world.createObject("obj");
        go->addComponent<Spinner>();
        go->addComponent<Waiter>();
        go->addComponent<Ticker>();
        go->addComponent<Idle>();
    }
    for (int i = 0; i < 120; ++i) world.tick(1.0f / 60.0f);  // warm up: starts, list building
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        world.tick(1.0f / 60.0f);
        ++frames;
    }
    uint64_t allocs = bench::allocationCount() - before;
    const double components = objects * 4.0;
    // Reported as time per component per frame.
    state.counters["per_component"] = benchmark::Counter(components * static_cast<double>(frames),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_WorldTick)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
