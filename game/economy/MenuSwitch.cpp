/*
 * Finds a component by the operation it answers instead of by its type, then calls that operation
 * to change the menu screen.
 */
#include "game/economy/MenuSwitch.h"

#include "engine/core/World.h"

namespace yb {

namespace {
eng::Component* componentAnswering(eng::World& world, const char* operation) {
    const eng::NameId name = world.lookupName(operation);
    // A name of 0 ends the search before any component is asked.
    if (name == 0) return nullptr;
    // The first component that answers is taken.
    for (eng::Component* c : world.findObjectsOfType<eng::Component>())
        if (c->hasCall(name)) return c;
    return nullptr;
}
}  // namespace

bool switchMenuScreen(eng::World& world, int id) {
    eng::Component* switcher = componentAnswering(world, "setScreen");
    if (!switcher) return false;
    switcher->call(world.intern("setScreen"), eng::CallArg(id));
    return true;
}

bool hasMenuSwitcher(eng::World& world) { return componentAnswering(world, "setScreen") != nullptr; }

}  // namespace yb
