#pragma once
// The registration every long-lived manager performs when a copy of it is created: the first
// copy sets its class's isCreated flag, survives scene changes and stores itself in its hub
// field; every later copy (each scene may bring one) removes its own object instead.
#include "engine/core/World.h"
#include "game/core/GameController.h"

namespace yb {

enum class DuplicateRemoval { EndOfFrame, AtOnce };

// The class-level isCreated flag of manager class T, kept per World.
template <class T>
struct ManagerFlag {
    bool isCreated = false;
};

template <class T>
bool& isCreated(eng::World& world) {
    return world.state<ManagerFlag<T>>().isCreated;
}

void removeDuplicateManager(eng::GameObject& go, DuplicateRemoval removal);

// Returns true when `self` is now the registered manager and should initialise itself;
// false when it was a duplicate (its object is on its way out). `hubField` may be null for
// managers without a hub reference.
template <class T>
bool registerLongLived(T& self, eng::Ref<T> GameController::*hubField, DuplicateRemoval removal) {
    eng::World& world = self.world();
    bool& created = isCreated<T>(world);
    if (created) {
        removeDuplicateManager(self.gameObject(), removal);
        return false;
    }
    created = true;
    world.dontDestroyOnLoad(&self.gameObject());
    if (hubField) GameController::Instance(world).*hubField = &self;
    return true;
}

}  // namespace yb
