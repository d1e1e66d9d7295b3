// Start-up's data path: decoding the shipped missions file into property maps, and reading it
// into mission records through the mission reader (log lines kept out, as in a release run).
// BM_ScanMissions is the floor: the JSON library's own pass over the text, building nothing.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/core/World.h"
#include "engine/services/Json.h"
#include "game/data/MissionReader.h"
#include "game/data/ZRMap.h"

namespace {

std::string shippedMissions(eng::World& world) {
    world.resources().setTextRoot(YB_CONTENT_DIR "/resources");
    return world.resources().loadText("MissionsMeta/Missions").value_or("");
}

// Takes every event the reader sends as it comes and does nothing with it.
struct Discard : eng::JsonHandler {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number(std::string_view) override { return true; }
    bool integer(int64_t) override { return true; }
    bool decimal(std::string_view, double) override { return true; }
    bool string(std::string&) override { return true; }
    bool stringText(std::string_view) override { return true; }
    bool startObject() override { return true; }
    bool key(std::string&) override { return true; }
    bool keyText(std::string_view) override { return true; }
    bool endObject() override { return true; }
    bool startArray() override { return true; }
    bool endArray() override { return true; }
};

void BM_ScanMissions(benchmark::State& state) {
    eng::World world;
    const std::string text = shippedMissions(world);
    Discard discard;
    for (auto _ : state) benchmark::DoNotOptimize(eng::parseJson(text, discard));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ScanMissions)->Unit(benchmark::kMicrosecond);

void BM_DecodeMissions(benchmark::State& state) {
    eng::World world;
    const std::string text = shippedMissions(world);
    for (auto _ : state) {
        yb::ZRMap map = yb::ZRMap::Parse(text);
        benchmark::DoNotOptimize(map.count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DecodeMissions)->Unit(benchmark::kMicrosecond);

void BM_ReadMissions(benchmark::State& state) {
    eng::World world;
    const std::string text = shippedMissions(world);
    uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& reader = yb::MissionReader::Instance(world);
        reader.missionsList.clear();
        state.ResumeTiming();
        uint64_t before = bench::allocationCount();
        bool ok = reader.ReadFromResources(text);
        allocs += bench::allocationCount() - before;
        benchmark::DoNotOptimize(ok);
    }
    state.counters["allocs_per_read"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadMissions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
