/*
 * Stores times as text under preference keys and turns time spans into day counts and waiting
 * texts.
 */
#include "game/retention/StoredTime.h"

#include <algorithm>

namespace yb {

std::optional<eng::DateTime> StoredTime::read(eng::World& world, const char* key) {
    if (!world.prefs().hasKey(key)) return std::nullopt;
    // Text that does not parse ends up like an absent key, so readOrNow falls back to now for
    // both.
    return world.clock().parse(world.prefs().getString(key, ""));
}

eng::DateTime StoredTime::readOrNow(eng::World& world, const char* key) {
    return read(world, key).value_or(world.clock().now());
}

void StoredTime::writeNow(eng::World& world, const char* key) {
    world.prefs().setString(key, world.clock().serialise(world.clock().now()));
}

int StoredTime::wholeDays(eng::TimeSpan span) {
    if (span.ticks() < 0) return 0;
    // Integer division drops the part day: 47 hours count as 1.
    return static_cast<int>(span.ticks() / eng::TimeSpan::TicksPerDay);
}

std::string StoredTime::hoursAndMinutes(eng::TimeSpan wait) {
    constexpr int64_t Minute = eng::TimeSpan::TicksPerMinute;
    // Adding a minute less one tick rounds up: 5 h 19 min and one tick become 320 minutes, "5 h 20
    // min". A wait of zero or less shows 1 min.
    const int64_t minutes = std::max<int64_t>(1, (wait.ticks() + Minute - 1) / Minute);
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

}  // namespace yb
