#pragma once
// The PhysicsWorld's trigger events. Each step a sweep along x finds the pairs of touching
// colliders of which one is a trigger and one is on a body; pairs new this step enter, pairs gone
// since the last step exit. The sweep list stays in x order between steps.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsEntries.h"

namespace eng {

class Collider;
class LayerMatrix;
class World;

class TriggerSweep {
public:
    // Colliders came, went, attached to other bodies or turned into or out of triggers: the
    // list is chosen again at the next step (and when triggers on bodies come or go).
    void markStale() { stale_ = true; }
    // The entries hold this step's shapes, boxes, layers and trigger flags; bodyTriggers: some
    // trigger is on a body.
    void findPairs(const std::vector<ColliderEntry>& colliders, size_t triggerCount, bool bodyTriggers,
                   const LayerMatrix& layers);
    void sendEvents(World& world);

private:
    struct Pair {
        ObjectHandle a, b;  // a before b in slot order
        Collider* ca;
        Collider* cb;
        bool operator<(const Pair& o) const {
            return a.index != o.a.index ? a.index < o.a.index : b.index < o.b.index;
        }
        bool same(const Pair& o) const { return a == o.a && b == o.b; }
    };
    struct Entry {
        float minX, maxX;
        int index;  // into the collider entries
        bool trigger, hasBody;  // as when chosen: a change of either makes the list stale
    };
    void choose(const std::vector<ColliderEntry>& colliders, bool bodyTriggers);
    void sortByX(const std::vector<ColliderEntry>& colliders);

    std::vector<Entry> sweep_;
    bool stale_ = true;
    bool bodyTriggers_ = false;  // whether some trigger was on a body when sweep_ was chosen
    std::vector<Pair> pairs_, previousPairs_;
};

}  // namespace eng
