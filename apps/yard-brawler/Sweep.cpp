/*
 * Plays all levels one after another, each in a newly booted World, and makes one table of the
 * results. playLevel ticks its World until the FightWatch sees the end or the time cap is reached,
 * while the StateWatch checks the fighters after each tick; what they found goes into a Row.
 * runSweep gathers the rows, prints the table and lists frozen fighters on standard error. The
 * exit code depends on frozen fighters alone: lost or unfinished fights do not fail the sweep.
 */
#include "Sweep.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AutoplayBot.h"
#include "Boot.h"
#include "FightWatch.h"
#include "StateWatch.h"
#include "game/core/Timeline.h"
#include "game/level/GameSceneController.h"

namespace app {

namespace {

constexpr int kMissions = 3;
constexpr int kLevels = 22;
constexpr float kLongestFightSeconds = 900.0f;  // the level clock and the end screens fit well inside

// The default outcome is the one that stands when the loop runs out without an end of the fight.
struct Row {
    int mission = 0, level = 0;
    std::string outcome = "time limit";
    float seconds = 0.0f;  // of the level clock used
    int64_t hitsDealt = 0, hitsTaken = 0, defeated = 0;
    int health = -1;
    std::vector<std::string> frozen;
};

Row playLevel(const Options& base, int mission, int level) {
    // A copy, so the mission and level set here do not reach the next level's options.
    Options o = base;
    o.mission = mission;
    o.level = level;
    auto world = bootWorld(o);
    startFirstScene(*world, o);
    std::unique_ptr<AutoplayBot> bot;  // goes before the World it plays in
    if (o.autoplay) bot = std::make_unique<AutoplayBot>(*world);
    auto& timeline = yb::Timeline::of(*world);  // kept for its counters; nobody reads the lines
    FightWatch watch(*world);
    StateWatch states(*world);
    eng::Ref<yb::GameSceneController> scene;
    Row row;
    row.mission = mission;
    row.level = level;
    // The constant stands in until the scene is found; from then on the scene's own total is read
    // each frame.
    float total = yb::GameSceneController::LevelSeconds;
    while (world->time().time() < kLongestFightSeconds) {
        world->tick(o.frameStep);
        // Comes before the test that leaves the loop, so the fight's last frame is checked as
        // well.
        states.observe();
        if (!scene) scene = world->findObjectOfType<yb::GameSceneController>();
        if (scene) total = scene->totalTime;
        if (watch.observe()) {
            row.outcome = watch.outcome();
            break;
        }
    }
    // The level clock holds the time left: with a total of 180 and 65 left, 115 s were used. A
    // negative value means no end was noted, and the seconds stay 0.
    if (watch.clockAtEnd() >= 0.0f) row.seconds = total - watch.clockAtEnd();
    row.hitsDealt = timeline.counter("hits_dealt");
    row.hitsTaken = timeline.counter("hits_taken");
    row.defeated = timeline.counter("enemies_defeated");
    row.health = watch.playerHealth();
    row.frozen = states.violations();
    return row;
}

std::string tableOf(const std::vector<Row>& rows, const Options& o) {
    std::string out;
    // One buffer serves every line in turn, so each is appended before the next is formatted;
    // snprintf cuts a line after 159 characters.
    char line[160];
    std::snprintf(line, sizeof line, "campaign sweep, %s, seed %llu\n\n", o.autoplay ? "bot" : "idle player",
                  static_cast<unsigned long long>(o.seed));
    out += line;
    out += "| level | outcome | seconds | hits dealt | hits taken | defeated | health left |\n";
    out += "|---|---|---:|---:|---:|---:|---:|\n";
    for (const Row& r : rows) {
        std::snprintf(line, sizeof line, "| %d-%d | %s | %.1f | %lld | %lld | %lld | %d |\n", r.mission, r.level,
                      r.outcome.c_str(), r.seconds, static_cast<long long>(r.hitsDealt),
                      static_cast<long long>(r.hitsTaken), static_cast<long long>(r.defeated), r.health);
        out += line;
    }
    out += "\n";
    for (int m = 1; m <= kMissions; ++m) {
        int won = 0, played = 0;
        for (const Row& r : rows)
            if (r.mission == m) {
                ++played;
                // The comparison adds 0 or 1. It needs the exact word that FightWatch gives for a
                // win, so a change of that word would turn the counts to 0.
                won += r.outcome == "won";
            }
        std::snprintf(line, sizeof line, "mission %d: %d of %d won\n", m, won, played);
        out += line;
    }
    return out;
}

}  // namespace

int runSweep(const Options& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<Row> rows;
    std::vector<std::string> frozen;
    for (int m = 1; m <= kMissions; ++m)
        for (int l = 1; l <= kLevels; ++l) {
            rows.push_back(playLevel(options, m, l));
            // The watch does not know which level it sees, so the number is put in front here, as
            // in "level 2-7: ...".
            for (const std::string& f : rows.back().frozen)
                frozen.push_back("level " + std::to_string(m) + "-" + std::to_string(l) + ": " + f);
        }
    const std::string table = tableOf(rows, options);
    std::fputs(table.c_str(), stdout);
    // The temporary stream is flushed and closed at the end of the statement. The sweep's report
    // is this same table, not JSON.
    if (options.report) std::ofstream(*options.report) << table;
    for (const std::string& f : frozen) std::fprintf(stderr, "frozen fighter: %s\n", f.c_str());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The wall time differs from run to run, so it goes to standard error and stays out of the
    // table.
    std::fprintf(stderr, "wall time: %.3f s\n", wall);
    return frozen.empty() ? 0 : 1;
}

}  // namespace app
