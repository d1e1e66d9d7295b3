#pragma once
// Sets up a World the same way for both front ends: data folder, preferences, content,
// scenes, and the first scene to load.
#include <memory>
#include <optional>
#include <string>

#include "AutoplayBot.h"
#include "Options.h"
#include "UiScript.h"
#include "engine/core/World.h"

namespace app {

// A World ready for its first frame, as both programs start it: booted, the first scene
// queued and the bot at the controls when asked for.
struct PreparedRun {
    std::optional<UiScript> script;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<AutoplayBot> bot;  // after the World, so that it goes first
};
// Null when the run cannot start; the cause is printed and `exitCode` set.
std::unique_ptr<PreparedRun> prepareRun(const Options& options, int& exitCode);

// Whether the files the run is asked to write (report, screenshot) can be written, checked
// before the run so that a long run does not end without its report; false with the cause.
bool checkOutputFiles(const Options& options, std::string& error);
std::unique_ptr<eng::World> bootWorld(const Options& options);
// Queues the first scene: "Startup", or straight into the chosen fight.
void startFirstScene(eng::World& world, const Options& options);

}  // namespace app
