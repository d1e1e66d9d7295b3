// The program as a whole, from exec to exit, wall time measured around the child.
// Cold start: `yard-brawler --headless --seconds 0` to its exit after the first frame of the
// start-up scene, with a fresh data folder each run; peak resident memory is the child's own
// (wait4's ru_maxrss), the figure `/usr/bin/time -v` prints as "Maximum resident set size".
// Headless stage: `yard-brawler --headless --autoplay --mission M --level L` in a data folder an
// unmeasured first run made (a player's second start), timed from exec to the moment its report
// file is closed (seen through inotify) and to its exit (which also closes the store);
// sim_per_wall is the report's game seconds per wall second to the report.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Waits until the file `path`, in the folder `watch` (an inotify descriptor) watches, is closed
// after writing with something in it: the program creates its report once empty at start, to
// check it can be written, and removes it again (so an event may find no file at all).
void awaitWritten(int watch, const fs::path& path) {
    const std::string name = path.filename().string();
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = read(watch, buffer, sizeof buffer);
        if (got <= 0) return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            std::error_code ec;
            const auto size = event->len > 0 && name == event->name ? fs::file_size(path, ec) : 0;
            if (!ec && size > 0) return;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

struct Watched {
    int watch = -1;       // inotify descriptor watching the report's folder
    fs::path path;        // the report
    double seconds = 0.0; // from exec to the report's close
};

// One run of the program with `args`; returns false when it could not be started or failed.
bool runOnce(std::vector<std::string> args, double& wallSeconds, long& maxRssKb, Watched* report = nullptr) {
    args.insert(args.begin(), YB_PROGRAM_PATH);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    auto t0 = std::chrono::steady_clock::now();
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    if (report) {
        awaitWritten(report->watch, report->path);
        report->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    maxRssKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The "game_seconds" of a run's report, 0 when the report has none.
double gameSeconds(const fs::path& report) {
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const std::string key = "\"game_seconds\":";
    const size_t at = s.find(key);
    return at == std::string::npos ? 0.0 : std::strtod(s.c_str() + at + key.size(), nullptr);
}

fs::path scratchFolder(const char* name) {
    return fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_ColdStart(benchmark::State& state) {
    const fs::path base = scratchFolder("yb-cold-start");
    std::vector<double> walls;
    long peakKb = 0;
    int run = 0;
    for (auto _ : state) {
        const fs::path dataDir = base / std::to_string(run++);
        double wall = 0.0;
        long rss = 0;
        if (!runOnce({"--headless", "--seconds", "0", "--data-dir", dataDir.string()}, wall, rss)) {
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
    state.counters["median_ms"] = median(walls) * 1e3;
    state.counters["max_ms"] = *std::max_element(walls.begin(), walls.end()) * 1e3;
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_HeadlessStage(benchmark::State& state) {
    const fs::path base = scratchFolder("yb-headless-stage");
    const fs::path report = base / "report.json";
    const std::vector<std::string> args{"--headless", "--autoplay", "--mission", std::to_string(state.range(0)),
                                        "--level", std::to_string(state.range(1)), "--seed", "4",
                                        "--data-dir", (base / "data").string(), "--report", report.string()};
    double wall = 0.0;
    long rss = 0;
    const bool prepared = runOnce(args, wall, rss);  // makes the store and the downloads folder
    Watched written{inotify_init1(IN_CLOEXEC), report};
    if (written.watch < 0 || inotify_add_watch(written.watch, base.c_str(), IN_CLOSE_WRITE) < 0) {
        state.SkipWithError("cannot watch the report's folder");
        return;
    }
    std::vector<double> toReport, toExit;
    for (auto _ : state) {
        std::error_code gone;
        fs::remove(report, gone);
        if (!prepared || !runOnce(args, wall, rss, &written)) {
            state.SkipWithError("yard-brawler did not play the stage cleanly");
            break;
        }
        state.SetIterationTime(written.seconds);
        toReport.push_back(written.seconds);
        toExit.push_back(wall);
    }
    close(written.watch);
    const double simulated = gameSeconds(report);
    std::error_code ec;
    fs::remove_all(base, ec);
    if (toReport.empty()) return;
    state.counters["to_report_ms"] = median(toReport) * 1e3;
    state.counters["to_exit_ms"] = median(toExit) * 1e3;
    state.counters["game_seconds"] = simulated;
    state.counters["sim_per_wall"] = simulated / median(toReport);
}
BENCHMARK(BM_HeadlessStage)
    ->ArgNames({"mission", "level"})
    ->Args({1, 1})
    ->Args({2, 3})
    ->Args({1, 14})  // the campaign's median stage by its level clock
    ->Args({2, 12})
    ->Args({3, 22})
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
