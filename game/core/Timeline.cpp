/*
 * Collects stamped lines and named counters for a run, and reduces the lines to a hash. Disabling
 * stops both adding and counting but keeps what is already there. Counters do not enter the
 * digest.
 */
#include "game/core/Timeline.h"

#include <cstdio>

namespace yb {

void Timeline::add(std::string_view text) {
    if (!enabled_) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.2f] ", static_cast<double>(world_.time().time()));
    std::string line = stamp;
    line += text;
    if (sink_) sink_(line);
    lines_.push_back(std::move(line));
}

void Timeline::count(std::string_view counter, int64_t by) {
    if (!enabled_) return;
    for (auto& [name, value] : counters_)
        if (name == counter) {
            value += by;
            return;
        }
    counters_.emplace_back(std::string(counter), by);
}

int64_t Timeline::counter(std::string_view counter) const {
    for (auto& [name, value] : counters_)
        if (name == counter) return value;
    return 0;
}

std::string Timeline::digest() const {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const auto& line : lines_) {
        for (unsigned char c : line) {
            h ^= c;
            h *= 0x100000001b3ull;
        }
        // The line end is hashed too, so that the split matters: "ab", "c" feeds other bytes than
        // "a", "bc".
        h ^= '\n';
        h *= 0x100000001b3ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace yb
