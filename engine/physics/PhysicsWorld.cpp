/*
 * Holds the registered colliders and bodies in two lists and passes the work on them to the query
 * index, the solver and the trigger sweep. Each registered object stores its own slot number, with
 * -1 meaning unregistered. Removal only empties a slot; the next step closes the gaps and links
 * colliders to bodies again before anything moves. Queries can run between steps because the index
 * hears of additions and removals at once.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// Members are built in declaration order, so the lists and the layer matrix exist before the
// solver receives them.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), queries_(world), solver_(colliders_, bodies_, layers_) {
    world_.addSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Objects still registered are marked as unregistered, so a later remove on them returns
    // early. Emptied slots have no object to mark.
    for (ColliderEntry& e : colliders_)
        if (e.collider) e.collider->physicsIndex_ = -1;
    for (BodyEntry& e : bodies_)
        if (e.body) e.body->physicsIndex_ = -1;
    world_.removeSystem(this);
}

void PhysicsWorld::setIgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.setIgnore(a, b, ignore)) solver_.layersChanged();
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const { return layers_.ignores(a, b); }

void PhysicsWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    // A body that came to rest under the old gravity has to be moved again under the new one.
    for (BodyEntry& be : bodies_) solver_.wake(be);
}

bool PhysicsWorld::isSleeping(const Rigidbody& b) const {
    // The sign test comes first because an unregistered body has no entry to index.
    return b.physicsIndex_ >= 0 && bodies_[static_cast<size_t>(b.physicsIndex_)].asleep;
}

// ---- The step --------------------------------------------------------------------------------------
// After the game's fixedUpdate: move bodies, separate them, then report trigger changes.
void PhysicsWorld::physicsStep(float dt) {
    // Compaction must come first: it renumbers the slots that refreshAttachments stores, and drops
    // the null bodies which that method would dereference. Both removals set both flags, so
    // renumbering is followed by fresh attachments.
    if (needsCompact_) compact();
    if (attachmentsDirty_) refreshAttachments();
    solver_.integrate(dt, gravity_);
    const BodySolver::TriggerCounts triggers = solver_.copyShapes();
    if (triggers.flagsChanged) triggers_.markStale();
    solver_.resolveContacts();
    triggers_.findPairs(colliders_, triggers.triggers, triggers.onBodies > 0, layers_);
    triggers_.sendEvents(world_);
}

// ---- Registration ----------------------------------------------------------------------------------
void PhysicsWorld::add(Collider& c) {
    if (c.physicsIndex_ >= 0) return;
    // The size before the push is the new slot: with two entries present, the third collider gets
    // 2. A second add of the same collider has already returned.
    c.physicsIndex_ = static_cast<int>(colliders_.size());
    ColliderEntry e;
    e.collider = &c;
    colliders_.push_back(e);
    attachmentsDirty_ = true;
    triggers_.markStale();
    // The index appends to a slot list of its own, so one physicsIndex_ serves both lists.
    queries_.add(c);
}

void PhysicsWorld::remove(Collider& c) {
    if (c.physicsIndex_ < 0) return;
    // This must run before physicsIndex_ is reset, since the index uses that number to find the
    // slot to empty.
    queries_.remove(c);
    // The entry is emptied rather than erased, so the slot numbers held by other colliders stay
    // right until compact.
    colliders_[static_cast<size_t>(c.physicsIndex_)].collider = nullptr;
    c.physicsIndex_ = -1;
    needsCompact_ = attachmentsDirty_ = true;
    triggers_.markStale();
}

void PhysicsWorld::add(Rigidbody& b) {
    if (b.physicsIndex_ >= 0) return;
    b.physicsIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back({&b, {}});
    attachmentsDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& b) {
    if (b.physicsIndex_ < 0) return;
    bodies_[static_cast<size_t>(b.physicsIndex_)].body = nullptr;
    b.physicsIndex_ = -1;
    needsCompact_ = attachmentsDirty_ = true;
}

void PhysicsWorld::markQueryDirty(Collider& c) const { queries_.markDirty(c); }

void PhysicsWorld::compact() {
    // Erasing keeps the order of the survivors, and the index drops the same slots, so both lists
    // stay aligned. Slots A, null, C become A, C, and C's number goes from 2 to 1.
    std::erase_if(colliders_, [](const ColliderEntry& e) { return !e.collider; });
    queries_.compact();
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i].collider->physicsIndex_ = static_cast<int>(i);
    std::erase_if(bodies_, [](const BodyEntry& e) { return !e.body; });
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i].body->physicsIndex_ = static_cast<int>(i);
    needsCompact_ = false;
    solver_.solidsMayHaveChanged();
}

void PhysicsWorld::refreshAttachments() {
    // All entries are reset before the next loop, which can set nested on a body other than the
    // one it is visiting; a single loop could clear that mark again.
    for (BodyEntry& b : bodies_) {
        b.colliders.clear();
        b.nested = false;
        solver_.wake(b);
    }
    // Walks up to the root and marks both ends of each pair, so in a chain of three registered
    // bodies all are nested. An unregistered body above still marks the one below.
    for (BodyEntry& b : bodies_)
        for (const Transform* p = b.body->transform().parent(); p; p = p->parent()) {
            const Rigidbody* above = p->gameObject().getComponent<Rigidbody>();
            if (!above) continue;
            b.nested = true;
            if (above->physicsIndex_ >= 0) bodies_[static_cast<size_t>(above->physicsIndex_)].nested = true;
        }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderEntry& e = colliders_[i];
        if (!e.collider) continue;
        Rigidbody* body = e.collider->attachedRigidbody();
        // A body that is not registered counts as none, as it has no entry to list the collider
        // in. Slots are visited in order, so each body's collider list is ascending.
        e.body = body && body->physicsIndex_ >= 0 ? body : nullptr;
        if (e.body) bodies_[static_cast<size_t>(e.body->physicsIndex_)].colliders.push_back(static_cast<int>(i));
    }
    attachmentsDirty_ = false;
    solver_.solidsMayHaveChanged();
    triggers_.markStale();
}

// ---- Queries ---------------------------------------------------------------------------------------
int PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                             std::vector<Collider*>& out, QueryTriggerInteraction q) const {
    return queries_.overlap(Shape::box(center, halfExtents, rotation), mask, hitsTriggers(q), out);
}

int PhysicsWorld::overlapCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                                 std::vector<Collider*>& out, QueryTriggerInteraction q) const {
    return queries_.overlap(Shape::capsule(p0, p1, radius), mask, hitsTriggers(q), out);
}

int PhysicsWorld::overlapSphere(const Vec3& center, float radius, LayerMask mask, std::vector<Collider*>& out,
                                QueryTriggerInteraction q) const {
    return queries_.overlap(Shape::sphere(center, radius), mask, hitsTriggers(q), out);
}

bool PhysicsWorld::checkBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                            QueryTriggerInteraction q) const {
    // Takes the same shape as overlapBox, but the index stops at the first collider that touches
    // it.
    return queries_.check(Shape::box(center, halfExtents, rotation), mask, hitsTriggers(q));
}

bool PhysicsWorld::checkCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                                QueryTriggerInteraction q) const {
    return queries_.check(Shape::capsule(p0, p1, radius), mask, hitsTriggers(q));
}

bool PhysicsWorld::checkSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggerInteraction q) const {
    return queries_.check(Shape::sphere(center, radius), mask, hitsTriggers(q));
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit, QueryTriggerInteraction q) const {
    return queries_.raycast(origin, direction, maxDistance, mask, hit, hitsTriggers(q));
}

}  // namespace eng
