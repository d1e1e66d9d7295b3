// yard-brawler: the desktop client, or with --headless the headless runner.
#include <cstdio>

#include "AutoplayBot.h"
#include "Boot.h"
#include "Headless.h"
#include "Options.h"
#include "Sweep.h"
#include "UiScript.h"
#include "desktop/Desktop.h"
#include "game/core/Timeline.h"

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
    if (options->sweep) {
        if (!app::checkOutputFiles(*options, error)) {
            std::fprintf(stderr, "yard-brawler: %s\n", error.c_str());
            return 1;
        }
        return app::runSweep(*options);
    }
    std::optional<app::UiScript> script;
    if (options->uiScript) {
        script = app::UiScript::load(*options->uiScript, error);
        if (!script) {
            std::fprintf(stderr, "yard-brawler: %s\n", error.c_str());
            return 2;
        }
    }
    auto world = app::bootWorld(*options);
    // After the boot, which makes the data folder a report may be asked to go into.
    if (!app::checkOutputFiles(*options, error)) {
        std::fprintf(stderr, "yard-brawler: %s\n", error.c_str());
        return 1;
    }
    app::startFirstScene(*world, *options);
    std::unique_ptr<app::AutoplayBot> bot;  // goes before the World it plays in
    if (options->autoplay) bot = std::make_unique<app::AutoplayBot>(*world);
    if (!options->headless) {
        // The timeline is the headless runner's match report; a window session keeps none.
        yb::Timeline::of(*world).setEnabled(false);
        app::DesktopOptions desktop = app::DesktopOptions::from(*options);
        desktop.uiScript = script ? &*script : nullptr;
        return app::runDesktop(*world, desktop);
    }
    return app::runHeadless(*world, *options, script ? &*script : nullptr);
}
