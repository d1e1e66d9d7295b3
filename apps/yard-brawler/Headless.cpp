#include "Headless.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FightWatch.h"
#include "UiScript.h"
#include "engine/services/WebRequest.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"

namespace app {

namespace {

constexpr float kDefaultMenuSeconds = 1.0f;  // a plain headless run stops once the menu is up
constexpr float kLongestFightSeconds = 900.0f;
constexpr float kLongestScriptSeconds = 3600.0f;  // a script that never ends still stops  // the level clock, continues and end screens fit well inside

// Figures of game time keep the float's own shortest text (23.124, not 23.124000549316406).
using ReportJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                        std::uint64_t, float>;

bool writeReport(eng::World& world, const Options& options, const FightWatch& watch, const std::string& outcome) {
    auto& tl = yb::Timeline::of(world);
    ReportJson report;
    report["seed"] = options.seed;
    report["outcome"] = outcome;
    report["frames"] = world.time().frameCount();
    report["game_seconds"] = world.time().time();
    report["progress"] = world.prefs().getString("unlockedMissions", "1_1");
    ReportJson counters = ReportJson::object();
    for (const auto& [name, value] : tl.counters()) counters[name] = value;
    report["counters"] = std::move(counters);
    // Where the fight stood when the level ended: the player's health and the level clock.
    if (watch.playerHealth() >= 0) report["player_health"] = watch.playerHealth();
    if (watch.clockAtEnd() >= 0.0f) report["level_clock"] = watch.clockAtEnd();
    report["timeline_lines"] = tl.lines().size();
    report["timeline_digest"] = tl.digest();
    std::ofstream out(*options.report);
    out << report.dump(2, ' ', false, ReportJson::error_handler_t::replace) << "\n";
    out.close();
    return !out.fail();
}

}  // namespace

int runHeadless(eng::World& world, const Options& options, UiScript* script) {
    auto& tl = yb::Timeline::of(world);
    tl.setSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    auto wallStart = std::chrono::steady_clock::now();
    // Every figure of the fight shows in the report, even when it stays at zero.
    for (const char* counter : {"hits_dealt", "hits_taken", "blocks", "enemy_blocks", "knock_downs",
                                "player_knock_downs", "enemies_defeated", "player_deaths"})
        tl.count(counter, 0);

    // A fight runs until the level ends; otherwise the run stops after a short look at the menu.
    const bool fight = options.mission.has_value();
    const float limit = options.seconds ? *options.seconds
                        : script    ? kLongestScriptSeconds
                        : fight     ? kLongestFightSeconds
                                    : kDefaultMenuSeconds;
    FightWatch watch(world);
    std::string outcome = "time limit";
    // A script's waits run on the World's real clock, so its limit does too.
    auto clock = [&] { return script ? world.time().unscaledTime() : world.time().time(); };
    while (clock() < limit || world.time().frameCount() == 0) {
        if (script && script->step(world) != UiScript::Status::Running) {
            outcome = "script ended";
            break;
        }
        // Frames here take no wall time, so a download would never get its turn: the run waits
        // for it (each bounded by its time-out), and its timeline does not depend on the network.
        eng::WebRequest::waitForLive(world);
        world.tick(options.frameStep);
        world.clock().advance(eng::TimeSpan::fromSeconds(options.frameStep));
        if (world.app().quitRequested()) {
            outcome = "quit";
            if (script) script->onQuit();
            break;
        }
        if (fight && watch.observe()) {
            outcome = watch.outcome();
            break;
        }
        if (limit <= 0.0f) break;
    }

    auto& hub = yb::GameController::Instance(world);
    tl.add("stored progress: " + world.prefs().getString("unlockedMissions", "1_1") + " (mission " +
           std::to_string(hub.unlockedMissions()) + ", level " + std::to_string(hub.unlockedLevels()) + ")");
    tl.add("frames run: " + std::to_string(world.time().frameCount()) + ", active scene: " + world.scenes().activeScene().name);
    if (options.report && !writeReport(world, options, watch, outcome)) {
        std::fprintf(stderr, "yard-brawler: the report %s could not be written\n", options.report->c_str());
        return 1;
    }

    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::fprintf(stderr, "wall time: %.3f s\n", wall);
    if (script && script->status() == UiScript::Status::Running) {
        std::printf("ui-script: the run stopped before the script ended\n");
        return UiScript::FailedExitCode;
    }
    return script ? script->exitCode() : 0;
}

}  // namespace app
