#pragma once
// Look-ups the runner's watchers make every frame, kept between frames and made again only
// once what they found has gone away.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace app {

// The first active, enabled T, as findObjectOfType gives it, kept in `cache` between frames.
template <class T>
T* findCached(eng::World& world, eng::Ref<T>& cache) {
    if (T* t = cache.get(); t && !t->isDestroying() && t->isActiveAndEnabled()) return t;
    cache = world.findObjectOfType<T>();
    return cache.get();
}

// `owner`'s T, as getComponent gives it, kept in `cache` while it stays on that object.
template <class T>
T* componentCached(const eng::GameObject& owner, eng::Ref<T>& cache) {
    if (T* t = cache.get(); t && !t->isDestroying() && &t->gameObject() == &owner) return t;
    cache = owner.getComponent<T>();
    return cache.get();
}

}  // namespace app
