// Stand-in entry point for builds without the desktop client (YB_DESKTOP=OFF).
#include <cstdio>

#include "Desktop.h"

namespace app {

int runDesktop(eng::World&, const DesktopOptions&) {
    std::fprintf(stderr, "yard-brawler: this build has no window; run it with --headless\n");
    return 2;
}

}  // namespace app
