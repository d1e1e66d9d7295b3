#include "engine/physics/TriggerSweep.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"

namespace eng {

namespace {
// The trigger callbacks of every enabled component of `self`'s object, with `other` as argument.
void deliver(Collider& self, Collider& other, bool enter) {
    const auto& comps = self.gameObject().components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->isDestroying() || !c->isActiveAndEnabled()) continue;
        if (enter) c->onTriggerEnter(other);
        else c->onTriggerExit(other);
    }
}
}  // namespace

// Every pair needs a trigger and a body, so colliders that are neither triggers nor on bodies
// stay out while no trigger is on a body.
void TriggerSweep::choose(const std::vector<ColliderEntry>& colliders, bool bodyTriggers) {
    sweep_.clear();
    for (size_t i = 0; i < colliders.size(); ++i) {
        const ColliderEntry& e = colliders[i];
        if (e.collider && (e.trigger || e.body || bodyTriggers))
            sweep_.push_back({0.0f, 0.0f, static_cast<int>(i), e.trigger, e.body != nullptr});
    }
    bodyTriggers_ = bodyTriggers;
    stale_ = false;
}

void TriggerSweep::sortByX(const std::vector<ColliderEntry>& colliders) {
    for (Entry& s : sweep_) {
        const ColliderEntry& e = colliders[static_cast<size_t>(s.index)];
        s.minX = e.box.center.x - e.box.extents.x;
        s.maxX = e.box.center.x + e.box.extents.x;
    }
    // Kept in order from the last step, so an insertion sort has little to do.
    const auto before = [](const Entry& a, const Entry& b) {
        return a.minX != b.minX ? a.minX < b.minX : a.index < b.index;
    };
    for (size_t i = 1; i < sweep_.size(); ++i) {
        const Entry s = sweep_[i];
        size_t j = i;
        for (; j > 0 && before(s, sweep_[j - 1]); --j) sweep_[j] = sweep_[j - 1];
        sweep_[j] = s;
    }
}

// Sweep and prune along x: only colliders whose x ranges meet are looked at, and each pair is
// tested in slot order, as a plain double loop would.
void TriggerSweep::findPairs(const std::vector<ColliderEntry>& colliders, size_t triggerCount, bool bodyTriggers,
                             const LayerMatrix& layers) {
    pairs_.clear();
    if (triggerCount == 0) return;  // every pair needs a trigger
    if (stale_ || bodyTriggers != bodyTriggers_) choose(colliders, bodyTriggers);
    sortByX(colliders);
    for (size_t p = 0; p < sweep_.size(); ++p) {
        const Entry& sp = sweep_[p];
        const float reach = sp.maxX + broadphaseSlack(sp.minX, sp.maxX);
        for (size_t q = p + 1; q < sweep_.size() && sweep_[q].minX <= reach; ++q) {
            const Entry& sq = sweep_[q];
            if (!(sp.trigger || sq.trigger) || !(sp.hasBody || sq.hasBody)) continue;
            const ColliderEntry& a = colliders[static_cast<size_t>(std::min(sp.index, sq.index))];
            const ColliderEntry& b = colliders[static_cast<size_t>(std::max(sp.index, sq.index))];
            if (!a.box.intersects(b.box) || !layers.collide(a.layer, b.layer)) continue;
            if ((a.body && a.body == b.body) || &a.collider->gameObject() == &b.collider->gameObject()) continue;
            if (!geom::touching(a.shape, b.shape)) continue;
            Pair pair{a.collider->handle(), b.collider->handle(), a.collider, b.collider};
            if (pair.b.index < pair.a.index) {
                std::swap(pair.a, pair.b);
                std::swap(pair.ca, pair.cb);
            }
            pairs_.push_back(pair);
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
}

// Pairs new this step enter, pairs gone since the last step exit. A collider that was
// disabled or destroyed meanwhile gets no exit, as engines do.
void TriggerSweep::sendEvents(World& world) {
    auto alive = [&](const Pair& p, Collider*& a, Collider*& b) {
        a = static_cast<Collider*>(world.resolve(p.a));
        b = static_cast<Collider*>(world.resolve(p.b));
        return a && b && a->physicsIndex_ >= 0 && b->physicsIndex_ >= 0;
    };
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < previousPairs_.size()) {
        const bool takeNew = j >= previousPairs_.size() || (i < pairs_.size() && pairs_[i] < previousPairs_[j]);
        const bool takeOld = i >= pairs_.size() || (j < previousPairs_.size() && previousPairs_[j] < pairs_[i]);
        Collider *a, *b;
        if (takeNew) {
            const Pair& p = pairs_[i++];
            if (alive(p, a, b)) {
                deliver(*a, *b, true);
                if (alive(p, a, b)) deliver(*b, *a, true);
            }
        } else if (takeOld) {
            const Pair& p = previousPairs_[j++];
            if (alive(p, a, b)) {
                deliver(*a, *b, false);
                if (alive(p, a, b)) deliver(*b, *a, false);
            }
        } else if (!pairs_[i].same(previousPairs_[j])) {
            // Same slots, newer objects: the old pair ended, a new one began.
            const Pair& p = pairs_[i++];
            ++j;
            if (alive(p, a, b)) {
                deliver(*a, *b, true);
                if (alive(p, a, b)) deliver(*b, *a, true);
            }
        } else {
            ++i;
            ++j;
        }
    }
    previousPairs_.swap(pairs_);
}

}  // namespace eng
