#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
// A contact whose normal rises at least this steeply is ground: bodies are lifted onto it
// and stop falling. Anything steeper is a wall and pushes along the floor plane.
constexpr float GroundNormalY = 0.7f;
constexpr int ContactIterations = 2;
}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) { world_.addSystem(this); }

PhysicsWorld::~PhysicsWorld() {
    for (ColliderEntry& e : colliders_)
        if (e.collider) e.collider->physicsIndex_ = -1;
    for (BodyEntry& e : bodies_)
        if (e.body) e.body->physicsIndex_ = -1;
    world_.removeSystem(this);
}

void PhysicsWorld::setIgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= Physics::LayerCount || b < 0 || b >= Physics::LayerCount) return;
    const auto set = [&](int x, int y) {
        if (ignore) ignore_[x] |= 1u << y;
        else ignore_[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= Physics::LayerCount || b < 0 || b >= Physics::LayerCount) return false;
    return !layersCollide(a, b);
}

// ---- Registration ----------------------------------------------------------------------------------
void PhysicsWorld::add(Collider& c) {
    if (c.physicsIndex_ >= 0) return;
    c.physicsIndex_ = static_cast<int>(colliders_.size());
    ColliderEntry e;
    e.collider = &c;
    colliders_.push_back(e);
    ++colliderCount_;
    attachmentsDirty_ = true;
}

void PhysicsWorld::remove(Collider& c) {
    if (c.physicsIndex_ < 0) return;
    colliders_[static_cast<size_t>(c.physicsIndex_)].collider = nullptr;
    c.physicsIndex_ = -1;
    --colliderCount_;
    needsCompact_ = attachmentsDirty_ = true;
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

void PhysicsWorld::compact() {
    std::erase_if(colliders_, [](const ColliderEntry& e) { return !e.collider; });
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i].collider->physicsIndex_ = static_cast<int>(i);
    std::erase_if(bodies_, [](const BodyEntry& e) { return !e.body; });
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i].body->physicsIndex_ = static_cast<int>(i);
    needsCompact_ = false;
}

void PhysicsWorld::refreshAttachments() {
    for (BodyEntry& b : bodies_) b.colliders.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderEntry& e = colliders_[i];
        if (!e.collider) continue;
        Rigidbody* body = e.collider->attachedRigidbody();
        e.body = body && body->physicsIndex_ >= 0 ? body : nullptr;
        if (e.body) bodies_[static_cast<size_t>(e.body->physicsIndex_)].colliders.push_back(static_cast<int>(i));
    }
    attachmentsDirty_ = false;
}

// ---- Queries ---------------------------------------------------------------------------------------
template <class Fn>
void PhysicsWorld::forEachOverlap(const Shape& s, LayerMask mask, QueryTriggerInteraction q, Fn&& fn) const {
    const bool hitTriggers =
        q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    const Bounds qb = s.bounds();
    for (const ColliderEntry& e : colliders_) {
        Collider* c = e.collider;
        if (!c || !mask.contains(c->gameObject().layer()) || (c->isTrigger && !hitTriggers)) continue;
        if (!c->cachedBounds().intersects(qb) || !geom::touching(s, c->cachedShape())) continue;
        if (!fn(c)) return;
    }
}

int PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                             std::vector<Collider*>& out, QueryTriggerInteraction q) const {
    out.clear();
    forEachOverlap(Shape::box(center, halfExtents, rotation), mask, q, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return static_cast<int>(out.size());
}

int PhysicsWorld::overlapCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                                 std::vector<Collider*>& out, QueryTriggerInteraction q) const {
    out.clear();
    forEachOverlap(Shape::capsule(p0, p1, radius), mask, q, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return static_cast<int>(out.size());
}

int PhysicsWorld::overlapSphere(const Vec3& center, float radius, LayerMask mask, std::vector<Collider*>& out,
                                QueryTriggerInteraction q) const {
    out.clear();
    forEachOverlap(Shape::sphere(center, radius), mask, q, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return static_cast<int>(out.size());
}

bool PhysicsWorld::checkBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                            QueryTriggerInteraction q) const {
    bool any = false;
    forEachOverlap(Shape::box(center, halfExtents, rotation), mask, q, [&](Collider*) { return !(any = true); });
    return any;
}

bool PhysicsWorld::checkCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                                QueryTriggerInteraction q) const {
    bool any = false;
    forEachOverlap(Shape::capsule(p0, p1, radius), mask, q, [&](Collider*) { return !(any = true); });
    return any;
}

bool PhysicsWorld::checkSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggerInteraction q) const {
    bool any = false;
    forEachOverlap(Shape::sphere(center, radius), mask, q, [&](Collider*) { return !(any = true); });
    return any;
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit, QueryTriggerInteraction q) const {
    const float len = glm::length(direction);
    if (len <= 0.0f || !(maxDistance >= 0.0f)) return false;
    const Vec3 dir = direction / len;
    const bool hitTriggers =
        q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    float best = maxDistance;
    Vec3 bestNormal{0.0f};
    Collider* bestCollider = nullptr;
    for (const ColliderEntry& e : colliders_) {
        Collider* c = e.collider;
        if (!c || !mask.contains(c->gameObject().layer()) || (c->isTrigger && !hitTriggers)) continue;
        float d;
        Vec3 n;
        if (!geom::raycast(c->cachedShape(), origin, dir, best, d, n)) continue;
        if (bestCollider && d >= best) continue;
        best = d;
        bestNormal = n;
        bestCollider = c;
    }
    if (!bestCollider) return false;
    if (hit) *hit = {origin + dir * best, bestNormal, best, bestCollider};
    return true;
}

}  // namespace eng

namespace eng {

// ---- The step --------------------------------------------------------------------------------------
// After the game's fixedUpdate: move bodies, separate them, then report trigger changes.
void PhysicsWorld::physicsStep(float dt) {
    if (needsCompact_) compact();
    if (attachmentsDirty_) refreshAttachments();
    integrate(dt);
    cacheShapes();
    resolveContacts();
    findTriggerPairs();
    sendTriggerEvents();
}

void PhysicsWorld::integrate(float dt) {
    for (BodyEntry& be : bodies_) {
        Rigidbody* b = be.body;
        if (!b) continue;
        Transform& t = b->transform();
        if (b->isKinematic) {
            if (b->hasTarget_) t.setPosition(b->targetPosition_);
            b->hasTarget_ = false;
            b->pendingAcceleration_ = Vec3(0.0f);
            continue;
        }
        Vec3 v = b->velocity_;
        if (b->useGravity) v += gravity_ * dt;
        v += b->pendingAcceleration_ * dt;
        b->pendingAcceleration_ = Vec3(0.0f);
        if (b->drag > 0.0f) v *= std::max(0.0f, 1.0f - b->drag * dt);
        for (int i = 0; i < 3; ++i)
            if (b->constraints & (FreezePositionX << i)) v[i] = 0.0f;
        b->velocity_ = v;
        if (b->hasTarget_) t.setPosition(b->targetPosition_);
        else if (v != Vec3(0.0f)) t.setPosition(t.position() + v * dt);
        b->hasTarget_ = false;
    }
}

void PhysicsWorld::cacheShapes() {
    for (ColliderEntry& e : colliders_) {
        if (!e.collider) continue;
        e.shape = e.collider->cachedShape();
        e.box = e.collider->cachedBounds();
    }
}

// Moves a body and the cached shapes of all its colliders, and takes out the velocity that
// drove it into the surface.
void PhysicsWorld::pushBody(BodyEntry& be, const Vec3& delta, const Vec3& normal) {
    Transform& t = be.body->transform();
    t.setPosition(t.position() + delta);
    for (int ci : be.colliders) {
        ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
        e.shape.translate(delta);
        e.box.center += delta;
    }
    Vec3& v = be.body->velocity_;
    const float into = glm::dot(v, normal);
    if (into < 0.0f) v -= normal * into;
}

// The colliders that push without being pushed (static ones and kinematic bodies), with what
// the inner loop of the contacts reads, side by side; none of it changes during the step.
void PhysicsWorld::gatherSolids() {
    solids_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const ColliderEntry& e = colliders_[i];
        if (!e.collider || e.collider->isTrigger || (e.body && !e.body->isKinematic)) continue;
        solids_.push_back({e.box, e.collider->gameObject().layer(), static_cast<int>(i)});
    }
}

void PhysicsWorld::resolveContacts() {
    gatherSolids();
    for (int iteration = 0; iteration < ContactIterations; ++iteration) {
        // Dynamic bodies against static colliders and kinematic bodies.
        for (BodyEntry& be : bodies_) {
            if (!be.body || be.body->isKinematic) continue;
            for (size_t k = 0; k < be.colliders.size(); ++k) {
                const ColliderEntry& self = colliders_[static_cast<size_t>(be.colliders[k])];
                if (!self.collider || self.collider->isTrigger) continue;
                const int layer = self.collider->gameObject().layer();
                for (const Solid& solid : solids_) {
                    if (!layersCollide(layer, solid.layer) || !self.box.intersects(solid.box)) continue;
                    const ColliderEntry& other = colliders_[static_cast<size_t>(solid.index)];
                    Contact c;
                    if (!geom::contact(self.shape, other.shape, c) || c.depth <= 0.0f) continue;
                    if (c.normal.y >= GroundNormalY) {
                        pushBody(be, Vec3(0.0f, c.depth / c.normal.y, 0.0f), Vec3(0.0f, 1.0f, 0.0f));
                        continue;
                    }
                    Vec3 flat(c.normal.x, 0.0f, c.normal.z);
                    const float len = glm::length(flat);
                    if (c.normal.y <= -GroundNormalY || len < 1e-4f) {
                        pushBody(be, c.normal * c.depth, c.normal);
                        continue;
                    }
                    flat /= len;
                    pushBody(be, flat * c.depth, flat);
                }
            }
        }
        // Dynamic bodies against each other, along the floor plane, shared by mass.
        for (size_t i = 0; i < bodies_.size(); ++i) {
            BodyEntry& a = bodies_[i];
            if (!a.body || a.body->isKinematic) continue;
            for (size_t j = i + 1; j < bodies_.size(); ++j) {
                BodyEntry& b = bodies_[j];
                if (!b.body || b.body->isKinematic) continue;
                for (int ca : a.colliders) {
                    const ColliderEntry& ea = colliders_[static_cast<size_t>(ca)];
                    if (!ea.collider || ea.collider->isTrigger) continue;
                    for (int cb : b.colliders) {
                        const ColliderEntry& eb = colliders_[static_cast<size_t>(cb)];
                        if (!eb.collider || eb.collider->isTrigger) continue;
                        if (!layersCollide(ea.collider->gameObject().layer(), eb.collider->gameObject().layer()) ||
                            !ea.box.intersects(eb.box))
                            continue;
                        Contact c;
                        if (!geom::contact(ea.shape, eb.shape, c) || c.depth <= 0.0f) continue;
                        Vec3 flat(c.normal.x, 0.0f, c.normal.z);
                        const float len = glm::length(flat);
                        flat = len < 1e-4f ? Vec3(1.0f, 0.0f, 0.0f) : flat / len;
                        const float ma = std::max(a.body->mass, 1e-4f), mb = std::max(b.body->mass, 1e-4f);
                        const float depth = c.depth;
                        pushBody(a, flat * (depth * mb / (ma + mb)), flat);
                        pushBody(b, -flat * (depth * ma / (ma + mb)), -flat);
                    }
                }
            }
        }
    }
}

// ---- Triggers --------------------------------------------------------------------------------------
void PhysicsWorld::findTriggerPairs() {
    pairs_.clear();
    const size_t n = colliders_.size();
    for (size_t i = 0; i < n; ++i) {
        const ColliderEntry& a = colliders_[i];
        if (!a.collider) continue;
        for (size_t j = i + 1; j < n; ++j) {
            const ColliderEntry& b = colliders_[j];
            if (!b.collider || !(a.collider->isTrigger || b.collider->isTrigger)) continue;
            if (!a.body && !b.body) continue;
            if ((a.body && a.body == b.body) || &a.collider->gameObject() == &b.collider->gameObject()) continue;
            if (!layersCollide(a.collider->gameObject().layer(), b.collider->gameObject().layer())) continue;
            if (!a.box.intersects(b.box) || !geom::touching(a.shape, b.shape)) continue;
            TriggerPair p{a.collider->handle(), b.collider->handle(), a.collider, b.collider};
            if (p.b.index < p.a.index) {
                std::swap(p.a, p.b);
                std::swap(p.ca, p.cb);
            }
            pairs_.push_back(p);
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
}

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

// Pairs new this step enter, pairs gone since the last step exit. A collider that was
// disabled or destroyed meanwhile gets no exit, as engines do.
void PhysicsWorld::sendTriggerEvents() {
    auto alive = [&](const TriggerPair& p, Collider*& a, Collider*& b) {
        a = static_cast<Collider*>(world_.resolve(p.a));
        b = static_cast<Collider*>(world_.resolve(p.b));
        return a && b && a->physicsIndex_ >= 0 && b->physicsIndex_ >= 0;
    };
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < previousPairs_.size()) {
        const bool takeNew = j >= previousPairs_.size() || (i < pairs_.size() && pairs_[i] < previousPairs_[j]);
        const bool takeOld = i >= pairs_.size() || (j < previousPairs_.size() && previousPairs_[j] < pairs_[i]);
        Collider *a, *b;
        if (takeNew) {
            const TriggerPair& p = pairs_[i++];
            if (alive(p, a, b)) {
                deliver(*a, *b, true);
                if (alive(p, a, b)) deliver(*b, *a, true);
            }
        } else if (takeOld) {
            const TriggerPair& p = previousPairs_[j++];
            if (alive(p, a, b)) {
                deliver(*a, *b, false);
                if (alive(p, a, b)) deliver(*b, *a, false);
            }
        } else if (!pairs_[i].same(previousPairs_[j])) {
            // Same slots, newer objects: the old pair ended, a new one began.
            const TriggerPair& p = pairs_[i++];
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
