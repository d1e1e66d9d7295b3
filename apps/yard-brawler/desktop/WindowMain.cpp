// yard-brawler-window: the game in its window. yard-brawler starts it for every run without
// --headless, with the same arguments.
#include <cstdio>

#include "../Boot.h"
#include "../Options.h"
#include "Desktop.h"
#include "game/core/Timeline.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "yard-brawler: %s\n%s", error.c_str(), app::usageText());
        return 2;
    }
    int exitCode = 0;
    auto run = app::prepareRun(*options, exitCode);
    if (!run) return exitCode;
    // The timeline is the headless runner's match report; a window session keeps none.
    yb::Timeline::of(*run->world).setEnabled(false);
    app::DesktopOptions desktop = app::DesktopOptions::from(*options);
    desktop.uiScript = run->script ? &*run->script : nullptr;
    return app::runDesktop(*run->world, desktop);
}
