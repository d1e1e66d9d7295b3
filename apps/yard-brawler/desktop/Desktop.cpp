/*
 * Runs a whole desktop session: checks the options, starts SDL, installs the platform services in
 * the World, then opens and runs the client and returns its exit code.
 */
#include "Desktop.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "DesktopClient.h"
#include "DesktopPlatform.h"
#include "content/ads/AdsContent.h"

namespace app {

int runDesktop(eng::World& world, const DesktopOptions& options) {
    if (options.screenshot && !options.seconds) {
        std::fprintf(stderr, "yard-brawler: --screenshot needs --seconds\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "yard-brawler: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    installDesktopPlatform(world);
    yb::content::installAdStandIn(world);
    int code = 1;
    {
        DesktopClient client(world, options);
        std::string error;
        if (client.open(error)) code = client.run();
        else std::fprintf(stderr, "yard-brawler: %s (use --headless to play without a window)\n", error.c_str());
    }
    SDL_Quit();
    return code;
}

}  // namespace app
