#include "Desktop.h"

namespace app {

DesktopOptions DesktopOptions::from(const Options& options) {
    DesktopOptions d;
    d.autoplay = options.autoplay;
    d.seconds = options.seconds;
    d.screenshot = options.screenshot;
    if (options.screenshot) d.fixedStep = options.frameStep;
    return d;
}

}  // namespace app
