/*
 * Picks a starting size, fits it to the usable area, then raises each side to a floor that is
 * itself capped by that area, so the result never exceeds a known usable area.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace app {

WindowSize initialWindowSize(WindowSize remembered, WindowSize usable) {
    WindowSize size = remembered.valid() ? remembered : kDefaultWindow;
    if (!usable.valid()) return size;
    if (remembered.valid()) {
        size.width = std::min(size.width, usable.width);
        size.height = std::min(size.height, usable.height);
    } else {
        // The 1.0 keeps a large screen from enlarging the default; 640x480 usable gives 0.5, so
        // 640x360.
        const double scale = std::min({1.0, static_cast<double>(usable.width) / size.width,
                                       static_cast<double>(usable.height) / size.height});
        size.width = static_cast<int>(size.width * scale);
        size.height = static_cast<int>(size.height * scale);
    }
    // Never smaller than a playable window, unless the screen itself is smaller.
    size.width = std::max(size.width, std::min(kSmallestWindow.width, usable.width));
    size.height = std::max(size.height, std::min(kSmallestWindow.height, usable.height));
    return size;
}

}  // namespace app
