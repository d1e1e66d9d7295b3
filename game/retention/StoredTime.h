#pragma once
// StoredTime: points in time kept in the preferences store as the decimal text of the
// serialised local date-time, read and written through the World's clock.
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace yb {

class StoredTime {
public:
    // The stored time, or nothing when the key is absent or not a serialised time.
    static std::optional<eng::DateTime> read(eng::World& world, const char* key);
    // The stored time, or now when there is none.
    static eng::DateTime readOrNow(eng::World& world, const char* key);
    static void writeNow(eng::World& world, const char* key);
    // Whole 24-hour periods in a span (negative spans count none).
    static int wholeDays(eng::TimeSpan span);
    // "5 h 20 min", rounded up to the minute (at least 1 min): how long until something is ready.
    static std::string hoursAndMinutes(eng::TimeSpan wait);
};

}  // namespace yb
