/*
 * Ranks a sorted copy of the recorded times, leaving the originals in frame order.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

double FrameStats::quantile(double q) const {
    if (frames_.empty()) return 0.0;
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    double clamped = std::clamp(q, 0.0, 1.0);
    // Nearest rank, no interpolation: with 5 frames, 0.5 picks index 2 and 0.99 rounds 3.96 to 4,
    // the slowest.
    auto index = static_cast<size_t>(std::lround(clamped * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

std::string FrameStats::summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frame times over %zu frames: median %.2f ms, 99th percentile %.2f ms",
                  frames_.size(), quantile(0.5), quantile(0.99));
    return line;
}

}  // namespace app
