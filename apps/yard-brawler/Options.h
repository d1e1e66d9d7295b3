#pragma once
// The command line of yard-brawler.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/AdScripts.h"
#include "engine/services/DateTime.h"

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool sweep = false;                 // play every level in turn and print one table
    uint64_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<float> seconds;       // game seconds to run, then stop
    std::optional<int> mission, level;  // straight into that fight
    std::optional<std::string> report;  // JSON summary file
    std::optional<std::string> missionsUrl;
    std::optional<double> downloadTimeout;  // wall-clock seconds per start-up download
    std::optional<std::string> screenshot;
    std::optional<eng::DateTime> now;   // local time the World's clock starts at
    std::optional<std::string> uiScript;  // drive the menus from this file
    std::optional<eng::AdScripts> ads;    // how the local ad networks answer
    std::optional<std::string> language;  // one of the twelve language names
    float frameStep = 1.0f / 60.0f;     // headless real seconds per frame
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace app
