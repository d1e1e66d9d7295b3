/*
 * Finds or creates the per-World holder object; one already being destroyed is replaced, so new
 * components do not land on an object about to vanish.
 */
#include "game/core/Singleton.h"

namespace yb {

namespace {
struct HolderSlot {
    eng::Ref<eng::GameObject> holder;
};
}  // namespace

eng::GameObject& SingletonManager::gameObject(eng::World& world) {
    auto& slot = world.state<HolderSlot>();
    eng::GameObject* go = slot.holder.get();
    if (!go || go->isDestroying()) {
        go = world.createObject("-SingletonManager");
        world.dontDestroyOnLoad(go);
        slot.holder = go;
    }
    return *go;
}

}  // namespace yb
