#pragma once
// PhysicsWorld: the colliders and bodies of the running World (PhysicsWorld::of(world)), its
// queries, and the engine system whose physicsStep integrates bodies, resolves contacts and
// sends trigger events. Everything runs in registration order, so a run is repeatable.
//
// Contacts are resolved by pushing bodies out at the end of each step, without sweeping: a
// floor or wall should be thicker than a body moves in one step (0.2 m at 10 m/s).
//
// Queries fill a caller-owned vector (cleared first) and allocate nothing once it has grown;
// the Collider pointers they return are valid for the current frame. In a crowded scene they
// look only at the colliders filed in the grid cells (on x and z) their volume covers and at the
// large ones, and answer as a walk over every collider in slot order would; a collider is filed
// again after each change of its pose, shape fields or layer, before the next query.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace eng {

class Collider;
class GameObject;
class Transform;
class Rigidbody;

enum class QueryTriggerInteraction : uint8_t {
    UseGlobal,  // follow PhysicsWorld::queriesHitTriggers
    Ignore,
    Collide,
};

class PhysicsWorld : public System, private ObjectWatcher {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    static PhysicsWorld& of(World& world) { return world.state<PhysicsWorld>(); }

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);  // wakes every sleeping body
    bool queriesHitTriggers = true;

    // The layer collision matrix: pairs of layers whose colliders neither push each other nor
    // trigger. Queries follow their mask only.
    void setIgnoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;

    // --- Queries ------------------------------------------------------------------------------------
    int overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                   std::vector<Collider*>& out, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    int overlapCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask, std::vector<Collider*>& out,
                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    int overlapSphere(const Vec3& center, float radius, LayerMask mask, std::vector<Collider*>& out,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    // Any collider at all, without a buffer (ground and wall probes).
    bool checkBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    bool checkCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    bool checkSphere(const Vec3& center, float radius, LayerMask mask,
                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    // The nearest collider along the ray within maxDistance; `direction` need not be unit length.
    // Without `hit` it only tells whether there is one, and stops at the first it finds.
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                 RaycastHit* hit = nullptr, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;

    // --- The step ------------------------------------------------------------------------------------
    void physicsStep(float dt) override;

    // --- Registration (Collider and Rigidbody call these on enable and disable) --------------------
    void add(Collider& c);
    void remove(Collider& c);
    void add(Rigidbody& b);
    void remove(Rigidbody& b);
    // A registered collider's shape fields changed: file it again before the next query.
    void markQueryDirty(Collider& c) const;
    size_t colliderCount() const { return colliderCount_; }
    // A dynamic body that has ended SleepSteps steps in a row without velocity and all but
    // unmoved sleeps: it is neither moved nor pushed out of solids until the game moves it,
    // gives it velocity or force, changes its colliders, or something pushes into it.
    bool isSleeping(const Rigidbody& b) const;

private:
    struct ColliderEntry {
        Collider* collider = nullptr;  // null once removed (compacted at the next step)
        Rigidbody* body = nullptr;     // attached body, refreshed when bodies come and go
        Shape shape;                   // world shape, cached for the step
        Bounds box;
        uint32_t stamp = 0;            // the collider's shape stamp when copied here
        bool copied = false;           // shape and box hold the collider's, unmoved
        bool trigger = false;          // the collider's isTrigger and layer, read once a step
        bool solid = false;            // pushes without being pushed (in solids_)
        bool inSweep = false;          // in sweep_
        int layer = 0;
        // The solids this collider may touch while the centre of its box stays between nearLo
        // and nearHi and its extents within nearExtents (positions in solids_, ascending), kept
        // between steps.
        std::vector<int> near;
        Vec3 nearLo{0.0f}, nearHi{0.0f}, nearExtents{0.0f};
        int nearLayer = 0;
        uint32_t nearVersion = 0;  // solidsVersion_ when gathered; 0: never
        // This step: the body's push count when this collider last met no solid (it will meet
        // none again until the body is pushed).
        uint32_t quietAt = 0;
        Shape restShape;  // a solid collider's shape when its body fell asleep
    };
    struct BodyEntry {
        Rigidbody* body = nullptr;
        std::vector<int> colliders;  // indices into colliders_ of its colliders
        int solo = -1;               // this step: its only solid collider, or -1 if none or several
        int solidCount = 0;          // this step: how many of its colliders are solid
        // Where a root body has been pushed to this step; its transform is set once at the end.
        Vec3 pushedTo{0.0f};
        bool pushed = false;
        uint32_t pushes = 0;         // this step
        uint32_t pushesAtPairs = 0;  // when the last body-against-body pass ended without a push
        // Resting: where the step began, the steps in a row that ended at rest, and once
        // asleep, what it was asleep with (any change wakes it).
        Vec3 stepFrom{0.0f};
        Vec3 restAt{0.0f};
        uint32_t restVersion = 0;  // solidsVersion_
        uint8_t restConstraints = 0;
        bool restGravity = false;
        bool asleep = false;
        uint16_t quietSteps = 0;
    };
    struct TriggerPair {
        ObjectHandle a, b;  // a before b in slot order
        Collider* ca;
        Collider* cb;
        bool operator<(const TriggerPair& o) const {
            return a.index != o.a.index ? a.index < o.a.index : b.index < o.b.index;
        }
        bool same(const TriggerPair& o) const { return a == o.a && b == o.b; }
    };

    struct Solid {
        Bounds box;
        int layer;
        int index;  // into colliders_
    };
    // A solid collider of a dynamic body along x, for the body-against-body sweep.
    struct Mover {
        float minX, maxX, minZ, maxZ;
        int body;  // into bodies_
    };
    // Any collider along x, for the trigger sweep.
    struct SweepEntry {
        float minX, maxX;
        int index;  // into colliders_
        bool trigger, hasBody;
    };

    // What a query reads first for every collider, side by side in slot order: the object is
    // kept so that its layer is one load away (it is still read at each query).
    struct QuerySlot {
        const GameObject* object = nullptr;  // both null once removed
        Collider* collider = nullptr;
    };

    bool queryHitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    template <class Fn>
    void forEachQueried(LayerMask mask, bool hitTriggers, Fn&& fn) const;
    // Candidates in slot order (for lists), or as they are filed (for yes-or-no queries and
    // for rays, which keep the nearest hit and the first slot on a tie whatever the order).
    enum class Order : uint8_t { Slots, Any };
    template <Order order, class Fn>
    void forEachQueriedIn(const Vec3& lo, const Vec3& hi, LayerMask mask, bool hitTriggers, Fn&& fn) const;
    void watchedChanged(int32_t tag) override;
    void refileDirty() const;
    void startIndex();
    void stopIndex();
    void file(Collider& c) const;
    void unfile(Collider& c) const;
    void watch(Collider& c);
    void unwatch(Collider& c);
    template <Order order, class Fn>
    void forEachOverlap(const Shape& s, LayerMask mask, QueryTriggerInteraction q, Fn&& fn) const;
    bool layersCollide(int a, int b) const { return !((ignore_[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u); }
    void compact();
    void refreshAttachments();
    void integrate(float dt);
    void gatherSolids();
    void gatherDynamicBodies();
    void solidsNear(const Bounds& box, float reach, std::vector<int>& out) const;
    bool nearHolds(const ColliderEntry& e) const;
    void gatherNear(ColliderEntry& e);
    void pushOutOfSolids(BodyEntry& be, ColliderEntry& self);
    void sortMovers();
    void bodiesNear(const BodyEntry& be, int after, float margin, std::vector<int>& out) const;
    void resolveContacts();
    bool separateBodies(BodyEntry& a, BodyEntry& b);
    bool separatePair(BodyEntry& a, BodyEntry& b, const ColliderEntry& ea, const ColliderEntry& eb);
    // Both bodies stand as they did when the last body-against-body pass, which pushed nothing,
    // found them apart: they are apart still.
    bool apartStill(const BodyEntry& a, const BodyEntry& b) const {
        return pairsQuiet_ && a.pushes == a.pushesAtPairs && b.pushes == b.pushesAtPairs;
    }
    void pushBody(BodyEntry& be, const Vec3& delta, const Vec3& normal);
    void wake(BodyEntry& be);
    void settle(BodyEntry& be);
    void cacheShapes();
    void findTriggerPairs();
    void sendTriggerEvents();

    World& world_;
    Vec3 gravity_{0.0f, Physics::DefaultGravityY, 0.0f};
    uint32_t ignore_[Physics::LayerCount] = {};
    std::vector<ColliderEntry> colliders_;
    std::vector<QuerySlot> querySlots_;  // one per entry of colliders_
    std::vector<BodyEntry> bodies_;
    size_t colliderCount_ = 0;
    bool needsCompact_ = false;
    bool attachmentsDirty_ = true;
    std::vector<TriggerPair> pairs_, previousPairs_;
    std::vector<Solid> solids_;  // in slot order
    uint32_t solidsVersion_ = 1;  // goes up when a solid moves, comes, goes or changes layer
    bool solidsDirty_ = true;     // a solid may have changed since solids_ was gathered
    std::vector<int> dynamic_;    // this step: bodies_ positions of the dynamic bodies
    size_t moverCount_ = 0;       // this step: solid colliders of dynamic bodies
    size_t triggerCount_ = 0;     // this step: trigger colliders
    bool pairsQuiet_ = false;     // the last body-against-body pass of this step pushed nothing
    uint32_t pushes_ = 0;         // pushes this step, and how many there were when that pass ended
    uint32_t pushesAtPairs_ = 0;
    // Broadphase of the step, rebuilt each step into kept buffers: solids that are narrow in x
    // sorted by their left edge (positions in solids_), the wide ones (floors) apart.
    std::vector<int> solidsByX_;
    std::vector<float> solidMinX_;
    std::vector<int> wideSolids_;
    float narrowSolidWidth_ = 0.0f;
    std::vector<Mover> movers_;  // sorted by minX at the start of each body-against-body pass
    std::vector<float> moverMinX_;
    // Per body: how far it has been pushed along x and z (as y) since the sort, all pushes summed;
    // maxDrift_ is the most any body has strayed along either since.
    std::vector<Vec2> shift_;
    float maxDrift_ = 0.0f;
    float moverWidth_ = 0.0f;
    std::vector<int> nearBodies_;
    std::vector<SweepEntry> sweep_;  // kept in x order between steps
    bool sweepStale_ = true;         // colliders came, went, or joined or left it: rebuild it

    // The query index. Each grid cell hashes to a bucket (cells that share one only add
    // candidates), a chain of entries in filed_; colliders too large for a few cells, or too
    // far out, sit in large_. Entries are reused, so filing allocates nothing once grown.
    struct Filed {
        Collider* collider;
        uint32_t layerBit;  // of its object's layer when filed (filed again when it changes)
        int32_t next;       // in its bucket's chain, or in the free chain; -1 ends it
    };
    mutable std::vector<Filed> filed_;
    mutable std::vector<int32_t> buckets_;  // the first entry of each bucket
    mutable int32_t freeFiled_ = -1;
    mutable std::vector<Filed> large_;
    mutable std::array<uint32_t, 32> layerFiled_{};  // colliders filed in cells, per layer
    mutable uint32_t filedLayers_ = 0;               // the layers with any
    bool indexOn_ = false;  // kept only while there are enough colliders for it to pay
    mutable std::vector<Collider*> dirty_;       // to be filed again before the next query
    mutable std::vector<Collider*> candidates_;  // of the query running
    // The transforms of registered colliders, by their watch tag, with those colliders; the
    // unused ones are chained from freeWatch_ and reused.
    struct Watch {
        Transform* transform = nullptr;
        std::vector<Collider*> colliders;
        int32_t nextFree = -1;
    };
    std::vector<Watch> watches_;
    int32_t freeWatch_ = -1;
};

}  // namespace eng
