#pragma once
// The store screen's widget tree: wallet totals, the tabs, the sub-screens (counter, medi
// packs, armour, missiles, air strikes, how it works, coins running short) and the back and
// continue buttons. The same tree serves the menu, the scene "Store" and the paused fight.
#include "engine/core/World.h"

namespace yb {
class StoreUIController;
}

namespace yb::content {

struct StorePlacement {
    bool inFight = false;   // over a paused fight: back resumes it
    int sortingOrder = 0;   // of the store's own canvas, when it makes one
};

// Builds the store under `parent` (a full-screen rectangle) and returns its controller.
StoreUIController& buildStoreScreen(eng::World& world, eng::GameObject& parent, const StorePlacement& placement);
// The scene "Store": the store on a canvas of its own.
void buildStoreScene(eng::World& world);
// The store over the fight, as the template FightConsumables builds it from when it first opens.
void registerFightStore(eng::World& world);

}  // namespace yb::content
