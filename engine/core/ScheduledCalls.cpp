/*
 * Keeps a flat list of delayed calls and makes the due ones by name in run(). cancel() only marks
 * entries, and run() erases them after its walk, so a called method can't shift the indexes. The
 * stored handle must still resolve to the target before the pointer is used.
 */
#include "engine/core/ScheduledCalls.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

namespace {
// Room for a busy fight's frame from the start, so its peaks do not grow the list mid-fight.
constexpr size_t CallRoom = 64;
}  // namespace

ScheduledCalls::ScheduledCalls(World& world) : world_(world) { calls_.reserve(CallRoom); }

void ScheduledCalls::schedule(Component& c, NameId name, float delay, float repeat) {
    if (name == 0) return;
    calls_.push_back({&c, c.handle(), name, world_.time().timeExact() + std::max(0.0f, delay), repeat});
}

void ScheduledCalls::cancel(const Component& c, NameId name) {
    for (auto& inv : calls_)
        if (inv.target == &c && (name == 0 || inv.name == name)) inv.cancelled = true;
}

bool ScheduledCalls::isScheduled(const Component& c, NameId name) const {
    for (auto& inv : calls_)
        if (!inv.cancelled && inv.target == &c && (name == 0 || inv.name == name) && world_.resolve(inv.handle) == &c)
            return true;
    return false;
}

void ScheduledCalls::run() {
    bool any = false;
    // n is fixed up front, so calls scheduled during the walk wait for the next run().
    for (size_t i = 0, n = calls_.size(); i < n; ++i) {
        Call& inv = calls_[i];
        if (inv.cancelled) { any = true; continue; }
        if (world_.resolve(inv.handle) != inv.target) { inv.cancelled = true; any = true; continue; }
        if (world_.time().timeExact() + 1e-9 < inv.due) continue;
        // Settled before the call, which may grow calls_ and invalidate inv. Stepping from due
        // keeps the rhythm: due 1.0, repeat 0.5, run at 1.3 gives 1.5, not 1.8.
        if (inv.repeat > 0.0f) inv.due += inv.repeat;
        else { inv.cancelled = true; any = true; }
        Component* target = inv.target;
        NameId name = inv.name;
        if (!target->call(name))
            world_.log().warning("Trying to invoke method: " + target->gameObject().name() + "." + world_.nameOf(name) + " couldn't be called.");
    }
    if (any) std::erase_if(calls_, [](const Call& inv) { return inv.cancelled; });
}

}  // namespace eng
