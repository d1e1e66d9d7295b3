#include "Desktop.h"

namespace app {

DesktopOptions DesktopOptions::from(const Options& options) {
    DesktopOptions d;
    d.autoplay = options.autoplay;
    d.seconds = options.seconds;
    d.screenshot = options.screenshot;
    // Screenshots and scripts step like the headless runner, so the same seed shows the same moment.
    if (options.screenshot || options.uiScript) d.fixedStep = options.frameStep;
    return d;
}

}  // namespace app
