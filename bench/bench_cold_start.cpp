// Cold start: `yard-brawler --headless --seconds 0` from exec to its exit after the first frame
// of the start-up scene, with a fresh data folder each run. Wall time is measured around the
// child; peak resident memory is the child's own (wait4's ru_maxrss), the figure
// `/usr/bin/time -v` prints as "Maximum resident set size".
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One run; returns false when the program could not be started or failed.
bool runOnce(const fs::path& dataDir, double& wallSeconds, long& maxRssKb) {
    std::string program = YB_PROGRAM_PATH;
    std::string dir = dataDir.string();
    std::vector<char*> argv{program.data(), const_cast<char*>("--headless"), const_cast<char*>("--seconds"),
                            const_cast<char*>("0"), const_cast<char*>("--data-dir"), dir.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    auto t0 = std::chrono::steady_clock::now();
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    maxRssKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ColdStart(benchmark::State& state) {
    const fs::path base = fs::temp_directory_path() / ("yb-cold-start-" + std::to_string(getpid()));
    std::vector<double> walls;
    long peakKb = 0;
    int run = 0;
    for (auto _ : state) {
        const fs::path dataDir = base / std::to_string(run++);
        double wall = 0.0;
        long rss = 0;
        if (!runOnce(dataDir, wall, rss)) {
            state.SkipWithError("yard-brawler did not start and stop cleanly");
            break;
        }
        state.SetIterationTime(wall);
        walls.push_back(wall);
        peakKb = std::max(peakKb, rss);
    }
    std::error_code ec;
    fs::remove_all(base, ec);
    if (walls.empty()) return;
    std::sort(walls.begin(), walls.end());
    state.counters["median_ms"] = walls[walls.size() / 2] * 1e3;
    state.counters["max_ms"] = walls.back() * 1e3;
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
