// Memory over many trips into a fight and back: one World loads "Game" (mission 1 level 1),
// runs its loading and count-down, and returns to the menu, 200 times. Reports the object
// count, the heap bytes in use and the resident set after the first round and after the last.
// The timeline (the headless runner's match report, which keeps every line) is off, as in the
// window client.
// The timeline (the headless runner's match report, which keeps every line) is off, as in the
// window client.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/Scenes.h"
#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/core/Timeline.h"

namespace {

constexpr int kRounds = 200;
constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kFramesInFight = 240;  // 4 s: the player drops in and the count-down runs

double residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    return 0.0;
}

double heapKiB() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

void round(eng::World& world) {
    auto& hub = yb::GameController::Instance(world);
    hub.SelectedMission = 1;
    hub.SelectedLevel = 1;
    world.scenes().loadScene("Game");
    for (int i = 0; i < kFramesInFight; ++i) world.tick(kFrameStep);
    world.scenes().loadScene("MainMenuNew");
    for (int i = 0; i < 2; ++i) world.tick(kFrameStep);
}

void BM_SceneCycles(benchmark::State& state) {
    for (auto _ : state) {
        eng::World world;
        world.resources().setTextRoot(std::filesystem::path(YB_CONTENT_DIR) / "resources");
        yb::Timeline::of(world).setEnabled(false);
        yb::Timeline::of(world).setEnabled(false);
        yb::content::registerScenes(world);
        round(world);
        const double objectsFirst = static_cast<double>(world.objectCount());
        const double heapFirst = heapKiB();
        const double rssFirst = residentKiB();
        for (int i = 1; i < kRounds; ++i) round(world);
        state.counters["objects_first"] = objectsFirst;
        state.counters["objects_last"] = static_cast<double>(world.objectCount());
        state.counters["heap_kib_first"] = heapFirst;
        state.counters["heap_kib_last"] = heapKiB();
        state.counters["rss_kib_first"] = rssFirst;
        state.counters["rss_kib_last"] = residentKiB();
    }
}
BENCHMARK(BM_SceneCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
