/*
 * Gives a component its enable switch, its calls by name, and access to the world's scheduled
 * calls and routines. bind() stores a function under an interned id and call() finds it by that
 * id, while invoke() passes the same kind of id to the scheduler. Scheduled calls and routines are
 * held by the world, with this component passed along as the one they belong to.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    // Setting the same state again must not activate or deactivate the component twice.
    if (enabled_ == on) return;
    enabled_ = on;
    World& w = world();
    w.queueListChange(*this);
    // Before the component has awoken, or while its object is inactive in the hierarchy, only the
    // flag and the queued list change take effect.
    if (!awoken_ || !owner_->activeInHierarchy()) return;
    if (on) w.activateComponent(*this);
    else w.deactivateComponent(*this);
}

void Component::bind(std::string_view name, std::function<void(const CallArg&)> fn) {
    NameId id = world().intern(name);
    // Binding a name again replaces its function, so each name has at most one entry and call()
    // can stop at the first match.
    for (auto& b : calls_)
        if (b.name == id) {
            b.fn = std::move(fn);
            return;
        }
    calls_.push_back({id, std::move(fn)});
}

bool Component::call(NameId name, const CallArg& arg) {
    for (auto& b : calls_)
        if (b.name == name) {
            b.fn(arg);
            return true;
        }
    return false;
}

bool Component::call(std::string_view name, const CallArg& arg) {
    NameId id = world().lookupName(name);
    // Id 0 means no name, so it ends here as an unhandled call.
    return id && call(id, arg);
}

bool Component::hasCall(NameId name) const {
    for (auto& b : calls_)
        if (b.name == name) return true;
    return false;
}

void Component::sendMessage(std::string_view name, const CallArg& arg) const { owner_->sendMessage(name, arg); }

void Component::invoke(std::string_view name, float delay) {
    // The last argument is the repeat interval; a single call passes 0.
    world().invocations_.schedule(*this, world().intern(name), delay, 0.0f);
}

void Component::invokeRepeating(std::string_view name, float first, float every) {
    world().invocations_.schedule(*this, world().intern(name), first, every);
}

// Passing 0 as the name cancels all of this component's calls. The overload below therefore checks
// its id first: an unknown name would otherwise cancel everything.
void Component::cancelInvoke() { world().invocations_.cancel(*this, 0); }

void Component::cancelInvoke(std::string_view name) {
    NameId id = world().lookupName(name);
    if (id) world().invocations_.cancel(*this, id);
}

bool Component::isInvoking(std::string_view name) const {
    NameId id = world().lookupName(name);
    return id && world().invocations_.isScheduled(*this, id);
}

RoutineId Component::startRoutine(Routine r) { return world().routines_.start(*this, std::move(r)); }
void Component::stopRoutine(RoutineId id) { world().routines_.stop(id); }
void Component::stopAllRoutines() { world().routines_.stopAllOf(*this); }

}  // namespace eng
