#pragma once
// The desktop client: the World in an SDL window with OpenGL, keyboard, game pad, mouse and
// sound. The program's main sets up the World and its first scene, then hands it over here.
#include <optional>
#include <string>

#include "../Options.h"
#include "engine/core/World.h"

namespace app {

class UiScript;

struct DesktopOptions {
    bool autoplay = false;                  // the bot drives the input: keep the window's input out of its way
    std::optional<float> seconds;           // game seconds to run, then save the screenshot (if any) and exit
    std::optional<std::string> screenshot;  // PNG of the window after `seconds`
    // Real seconds per frame. 0: real time. A screenshot run steps like the headless runner,
    // so the same seed shows the same moment.
    float fixedStep = 0.0f;
    UiScript* uiScript = nullptr;  // drives the menus before each frame and decides the exit code

    static DesktopOptions from(const Options& options);
};

// Runs until the window closes, the game quits or `seconds` have passed. Returns the exit code.
int runDesktop(eng::World& world, const DesktopOptions& options);

}  // namespace app
