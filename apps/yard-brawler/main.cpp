// yard-brawler: the headless runner, or without --headless the window, which is a program of
// its own so that a headless run loads none of the window, sound and font libraries.
#include <cstdio>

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
    return app::runHeadless(*run->world, *options, run->script ? &*run->script : nullptr);
}
