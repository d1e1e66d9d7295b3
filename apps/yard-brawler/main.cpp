// yard-brawler: the headless runner, or without --headless the window, which is a program of
// its own so that a headless run loads none of the window, sound and font libraries.
#include <cstdio>
#include <cstdlib>

#include "Boot.h"
#include "Headless.h"
#include "Options.h"
#include "Sweep.h"
#include "WindowLauncher.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "yard-brawler: %s\n%s", error.c_str(), app::usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    if (!options->headless) return app::openWindow(argv);
    if (options->sweep) {
        if (!app::checkOutputFiles(*options, error)) {
            std::fprintf(stderr, "yard-brawler: %s\n", error.c_str());
            return 1;
        }
        return app::runSweep(*options);
    }
    int exitCode = 0;
    auto run = app::prepareRun(*options, exitCode);
    if (!run) return exitCode;
    const int code = app::runHeadless(*run->world, *options, run->script ? &*run->script : nullptr);
    // The run is over: the store closes, folding its writes (each already on disk) into its one
    // file, and the rest of the World is left for the system to reclaim.
    run->world->setPrefs(nullptr);
    std::exit(code);
}
