#pragma once
// PhysicsWorld: the colliders and bodies of the running World (PhysicsWorld::of(world)), its
// queries, and the engine system whose physicsStep integrates bodies, resolves contacts and
// sends trigger events. Everything runs in registration order, so a run is repeatable.
// The front keeps the registered colliders and bodies; its parts do the work: the query index
// (queries and their grid), the body solver (motion, contacts, sleep) and the trigger sweep.
//
// Queries fill a caller-owned vector (cleared first) and allocate nothing once it has grown;
// the Collider pointers they return are valid for the current frame.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/BodySolver.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/QueryIndex.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/physics/TriggerSweep.h"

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

class PhysicsWorld : public System {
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
    size_t colliderCount() const { return queries_.count(); }
    // A dynamic body that has ended SleepSteps steps in a row without velocity and all but
    // unmoved sleeps: it is neither moved nor pushed out of solids until the game moves it,
    // gives it velocity or force, changes its colliders, or something pushes into it.
    bool isSleeping(const Rigidbody& b) const;

private:
    bool hitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    void compact();
    void refreshAttachments();

    World& world_;
    Vec3 gravity_{0.0f, Physics::DefaultGravityY, 0.0f};
    LayerMatrix layers_;
    std::vector<ColliderEntry> colliders_;
    std::vector<BodyEntry> bodies_;
    bool needsCompact_ = false;       // entries were removed: drop them before the step
    bool attachmentsDirty_ = true;    // colliders or bodies came or went: attach them again
    QueryIndex queries_;
    BodySolver solver_;
    TriggerSweep triggers_;
};

}  // namespace eng
