#pragma once
// The PhysicsWorld's queries and the grid that speeds them up. Every registered collider has a
// slot, in registration order; in a crowded scene the colliders are also filed in square cells
// on x and z (the large ones apart), and a query looks only at those its volume covers, answering
// as a walk over every slot would. A collider is filed again after each change of its pose,
// shape fields or layer (its transform carries a watch tag the World reports moves by), before
// the next query. Entries are reused, so filing allocates nothing once the lists have grown.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace eng {

class Collider;
class Transform;

class QueryIndex : private ObjectWatcher {
public:
    explicit QueryIndex(World& world);
    ~QueryIndex();
    QueryIndex(const QueryIndex&) = delete;
    QueryIndex& operator=(const QueryIndex&) = delete;

    // The collider takes the next slot (the PhysicsWorld gives it that index first).
    void add(Collider& c);
    // While the collider still has its slot index.
    void remove(Collider& c);
    // Drops the slots of removed colliders (the PhysicsWorld renumbers the colliders alike).
    void compact();
    // A registered collider's shape fields changed: file it again before the next query.
    void markDirty(Collider& c) const;
    size_t count() const { return count_; }

    // The PhysicsWorld's queries, with the trigger rule already settled.
    int overlap(const Shape& s, LayerMask mask, bool hitTriggers, std::vector<Collider*>& out) const;
    bool check(const Shape& s, LayerMask mask, bool hitTriggers) const;
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, RaycastHit* hit,
                 bool hitTriggers) const;

private:
    struct Filed {
        Collider* collider;
        uint32_t layerBit;  // of its object's layer when filed (filed again when it changes)
        int32_t next;       // in its bucket's chain, or in the free chain; -1 ends it
    };
    // The transform of registered colliders by their watch tag, with those colliders; the unused
    // ones are chained from freeWatch_ and reused.
    struct Watch {
        Transform* transform = nullptr;
        std::vector<Collider*> colliders;
        int32_t nextFree = -1;
    };
    // Candidates in slot order (for lists), or as they are filed (for yes-or-no queries and for
    // rays, which keep the nearest hit and the first slot on a tie whatever the order).
    enum class Order : uint8_t { Slots, Any };

    template <class Fn>
    void forEachSlot(LayerMask mask, bool hitTriggers, Fn&& fn) const;
    template <Order order, class Fn>
    void forEachIn(const Vec3& lo, const Vec3& hi, LayerMask mask, bool hitTriggers, Fn&& fn) const;
    template <Order order, class Fn>
    void forEachOverlap(const Shape& s, LayerMask mask, bool hitTriggers, Fn&& fn) const;
    void watchedChanged(int32_t tag) override;
    void watch(Collider& c);
    void unwatch(Collider& c);
    void start();
    void stop();
    void refileDirty() const;
    void file(Collider& c) const;
    void unfile(Collider& c) const;

    World& world_;
    std::vector<Collider*> slots_;  // in slot order; null once removed
    size_t count_ = 0;
    bool on_ = false;  // the grid is kept only while there are enough colliders for it to pay
    // Each grid cell hashes to a bucket per layer (cells that share one only add candidates), a
    // chain of entries in filed_; colliders too large for a few cells, or too far out, sit in large_.
    mutable std::vector<Filed> filed_;
    mutable std::vector<int32_t> buckets_;  // the first entry of each bucket
    mutable int32_t freeFiled_ = -1;
    mutable std::vector<Filed> large_;
    mutable std::array<uint32_t, 32> layerFiled_{};  // colliders filed in cells, per layer
    mutable uint32_t filedLayers_ = 0;               // the layers with any
    mutable std::vector<Collider*> dirty_;           // to be filed again before the next query
    mutable std::vector<Collider*> candidates_;      // of the query running
    std::vector<Watch> watches_;
    int32_t freeWatch_ = -1;
};

}  // namespace eng
