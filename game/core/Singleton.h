#pragma once
// Singleton<T>: a component of which one instance is reachable for the whole run, created on
// first use on the "-SingletonManager" holder object that survives scene changes.
#include "engine/core/World.h"

namespace yb {

class SingletonManager {
public:
    // The holder object; made (and marked to survive scene changes) when missing or destroyed.
    static eng::GameObject& gameObject(eng::World& world);
};

template <class T>
class Singleton : public eng::Component {
public:
    // The registered instance; when there is none (or it has been destroyed) a new component
    // is attached to the holder object.
    static T& Instance(eng::World& world) {
        auto& slot = world.state<Slot>();
        if (T* t = slot.instance.get()) return *t;
        T* created = SingletonManager::gameObject(world).addComponent<T>();
        slot.instance = created;
        return *created;
    }
    // The registered instance without creating one (null when none).
    static T* existing(eng::World& world) { return world.state<Slot>().instance.get(); }

protected:
    // Every new instance registers itself as it is attached: the newest one wins.
    // Subclasses that bind calls override registerCalls and call this first.
    void registerCalls() override { world().template state<Slot>().instance = static_cast<T*>(this); }

private:
    struct Slot {
        eng::Ref<T> instance;
    };
};

}  // namespace yb
