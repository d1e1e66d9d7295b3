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
// Colliders wider than this along x (floors) skip the sorted list and are tried by every body.
constexpr float WideSolidX = 8.0f;
// Below these counts a plain walk in slot order is cheaper than the sorted lists.
constexpr size_t DirectSolids = 32;
constexpr size_t DirectMovers = 16;

// Slack for the broadphase's interval tests, so that rounding never drops a pair the exact
// box test would keep.
float slack(float lo, float hi) { return 1e-3f + 1e-5f * std::max(std::fabs(lo), std::fabs(hi)); }

// Whether a ray from `o` along unit `dir` may meet the box within maxDistance: a slab test
// with slack, so that only rays that surely miss are turned away before the exact test.
bool rayMayMeet(const Bounds& b, const Vec3& o, const Vec3& dir, float maxDistance) {
    float tmin = -INFINITY, tmax = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float m = slack(b.center[i], b.extents[i]);
        const float lo = b.center[i] - b.extents[i] - m - o[i], hi = b.center[i] + b.extents[i] + m - o[i];
        if (std::fabs(dir[i]) < 1e-12f) {
            if (lo > 0.0f || hi < 0.0f) return false;
            continue;
        }
        float t1 = lo / dir[i], t2 = hi / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
    }
    const float m = slack(maxDistance, 0.0f);
    return tmin <= tmax + m && tmax >= -m && tmin <= maxDistance + m;
}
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
    attachmentsDirty_ = sweepStale_ = true;
}

void PhysicsWorld::remove(Collider& c) {
    if (c.physicsIndex_ < 0) return;
    colliders_[static_cast<size_t>(c.physicsIndex_)].collider = nullptr;
    c.physicsIndex_ = -1;
    --colliderCount_;
    needsCompact_ = attachmentsDirty_ = sweepStale_ = true;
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
        const Collider* c = e.collider;
        if (!c || (c->isTrigger && !hitTriggers) || !mask.contains(c->gameObject().layer())) continue;
        if (!c->shapeCurrent()) c->refreshShape();
        if (!c->bounds_.intersects(qb) || !geom::touching(s, c->shape_)) continue;
        if (!fn(e.collider)) return;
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
        const Collider* c = e.collider;
        if (!c || (c->isTrigger && !hitTriggers) || !mask.contains(c->gameObject().layer())) continue;
        if (!c->shapeCurrent()) c->refreshShape();
        if (!rayMayMeet(c->bounds_, origin, dir, best)) continue;
        float d;
        Vec3 n;
        if (!geom::raycast(c->shape_, origin, dir, best, d, n)) continue;
        if (bestCollider && d >= best) continue;
        best = d;
        bestNormal = n;
        bestCollider = e.collider;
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
        const Collider* c = e.collider;
        if (!c) continue;
        if (!c->shapeCurrent()) c->refreshShape();
        if (e.copied && e.stamp == c->shapeStamp_) continue;  // resting: nothing to copy
        e.shape = c->shape_;
        e.box = c->bounds_;
        e.stamp = c->shapeStamp_;
        e.copied = true;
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
        e.copied = false;
    }
    Vec3& v = be.body->velocity_;
    const float into = glm::dot(v, normal);
    if (into < 0.0f) v -= normal * into;
}

// The colliders that push without being pushed (static ones and kinematic bodies), with what
// the inner loop of the contacts reads, side by side; none of it changes during the step, so
// their broadphase is built once here.
void PhysicsWorld::gatherSolids() {
    const size_t before = solids_.size();
    bool same = true;
    size_t count = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const ColliderEntry& e = colliders_[i];
        if (!e.collider || e.collider->isTrigger || (e.body && !e.body->isKinematic)) continue;
        const Solid s{e.box, e.collider->gameObject().layer(), static_cast<int>(i)};
        if (count < before) {
            Solid& old = solids_[count];
            same = same && old.index == s.index && old.box.center == s.box.center && old.box.extents == s.box.extents;
            old = s;
        } else {
            solids_.push_back(s);
            same = false;
        }
        ++count;
    }
    same = same && count == before;
    solids_.resize(count);
    if (solids_.size() <= DirectSolids || same) return;  // the sorted list from the last step still holds
    solidsByX_.clear();
    wideSolids_.clear();
    narrowSolidWidth_ = 0.0f;
    for (size_t k = 0; k < solids_.size(); ++k) {
        const float width = 2.0f * solids_[k].box.extents.x;
        if (width > WideSolidX) {
            wideSolids_.push_back(static_cast<int>(k));
            continue;
        }
        solidsByX_.push_back(static_cast<int>(k));
        narrowSolidWidth_ = std::max(narrowSolidWidth_, width);
    }
    const auto minX = [&](int k) {
        const Bounds& b = solids_[static_cast<size_t>(k)].box;
        return b.center.x - b.extents.x;
    };
    std::sort(solidsByX_.begin(), solidsByX_.end(), [&](int a, int b) {
        const float fa = minX(a), fb = minX(b);
        return fa != fb ? fa < fb : a < b;
    });
    solidMinX_.clear();
    for (int k : solidsByX_) solidMinX_.push_back(minX(k));
}

// Positions in solids_ after `after` whose x range may meet the box, in slot order (the order
// the contacts are resolved in).
void PhysicsWorld::solidsNear(const Bounds& box, int after, std::vector<int>& out) const {
    out.clear();
    float lo = box.center.x - box.extents.x, hi = box.center.x + box.extents.x;
    const float m = slack(lo, hi);
    lo -= m;
    hi += m;
    for (int k : wideSolids_) {
        const Bounds& b = solids_[static_cast<size_t>(k)].box;
        if (k > after && b.center.x - b.extents.x <= hi && b.center.x + b.extents.x >= lo) out.push_back(k);
    }
    auto it = std::lower_bound(solidMinX_.begin(), solidMinX_.end(), lo - narrowSolidWidth_);
    for (size_t p = static_cast<size_t>(it - solidMinX_.begin()); p < solidMinX_.size() && solidMinX_[p] <= hi; ++p) {
        const int k = solidsByX_[p];
        const Bounds& b = solids_[static_cast<size_t>(k)].box;
        if (k > after && b.center.x + b.extents.x >= lo) out.push_back(k);
    }
    std::sort(out.begin(), out.end());
}

// The solid colliders of the dynamic bodies by their left edge, as they stand now.
void PhysicsWorld::sortMovers() {
    movers_.clear();
    moverWidth_ = maxDrift_ = 0.0f;
    drift_.assign(bodies_.size(), 0.0f);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const BodyEntry& be = bodies_[i];
        if (!be.body || be.body->isKinematic) continue;
        for (int ci : be.colliders) {
            const ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
            if (!e.collider || e.collider->isTrigger) continue;
            movers_.push_back({e.box.center.x - e.box.extents.x, e.box.center.x + e.box.extents.x, static_cast<int>(i)});
            moverWidth_ = std::max(moverWidth_, 2.0f * e.box.extents.x);
        }
    }
    if (movers_.size() <= DirectMovers) return;
    std::sort(movers_.begin(), movers_.end(), [](const Mover& a, const Mover& b) {
        return a.minX != b.minX ? a.minX < b.minX : a.body < b.body;
    });
    moverMinX_.clear();
    for (const Mover& m : movers_) moverMinX_.push_back(m.minX);
}

// Bodies after `after` that one of this body's colliders may reach along x. The sorted list
// is as it stood at the start of the pass; any body has moved at most maxDrift_ since, so the
// search is widened by that much.
void PhysicsWorld::bodiesNear(const BodyEntry& be, int after, std::vector<int>& out) const {
    out.clear();
    for (int ci : be.colliders) {
        const ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
        if (!e.collider || e.collider->isTrigger) continue;
        float lo = e.box.center.x - e.box.extents.x, hi = e.box.center.x + e.box.extents.x;
        const float m = slack(lo, hi) + maxDrift_;
        lo -= m;
        hi += m;
        auto it = std::lower_bound(moverMinX_.begin(), moverMinX_.end(), lo - moverWidth_);
        for (size_t p = static_cast<size_t>(it - moverMinX_.begin()); p < moverMinX_.size() && moverMinX_[p] <= hi; ++p) {
            const Mover& mv = movers_[p];
            if (mv.body > after && mv.maxX >= lo) out.push_back(mv.body);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Two dynamic bodies pushed apart along the floor plane, shared by mass; true if they moved.
bool PhysicsWorld::separateBodies(BodyEntry& a, BodyEntry& b) {
    bool moved = false;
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
            const Vec3 da = flat * (depth * mb / (ma + mb)), db = -flat * (depth * ma / (ma + mb));
            pushBody(a, da, flat);
            pushBody(b, db, -flat);
            float& driftA = drift_[static_cast<size_t>(a.body->physicsIndex_)];
            float& driftB = drift_[static_cast<size_t>(b.body->physicsIndex_)];
            driftA += std::fabs(da.x);
            driftB += std::fabs(db.x);
            maxDrift_ = std::max(maxDrift_, std::max(driftA, driftB));
            moved = true;
        }
    }
    return moved;
}

// Every pair is still taken in slot order, as a plain double loop would: the broadphase only
// leaves out pairs whose x ranges cannot meet, and after each push the candidates are looked
// up again from the moved box.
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
                const bool sweep = solids_.size() > DirectSolids;
                if (sweep) solidsNear(self.box, -1, nearSolids_);
                for (size_t n = 0; n < (sweep ? nearSolids_.size() : solids_.size());) {
                    const int k2 = sweep ? nearSolids_[n] : static_cast<int>(n);
                    ++n;
                    const Solid& solid = solids_[static_cast<size_t>(k2)];
                    if (!layersCollide(layer, solid.layer) || !self.box.intersects(solid.box)) continue;
                    const ColliderEntry& other = colliders_[static_cast<size_t>(solid.index)];
                    Contact c;
                    if (!geom::contact(self.shape, other.shape, c) || c.depth <= 0.0f) continue;
                    if (c.normal.y >= GroundNormalY) {
                        pushBody(be, Vec3(0.0f, c.depth / c.normal.y, 0.0f), Vec3(0.0f, 1.0f, 0.0f));
                    } else {
                        Vec3 flat(c.normal.x, 0.0f, c.normal.z);
                        const float len = glm::length(flat);
                        if (c.normal.y <= -GroundNormalY || len < 1e-4f) {
                            pushBody(be, c.normal * c.depth, c.normal);
                        } else {
                            flat /= len;
                            pushBody(be, flat * c.depth, flat);
                        }
                    }
                    if (sweep) {
                        solidsNear(self.box, k2, nearSolids_);
                        n = 0;
                    }
                }
            }
        }
        // Dynamic bodies against each other, along the floor plane, shared by mass.
        sortMovers();
        const bool sweep = movers_.size() > DirectMovers;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            BodyEntry& a = bodies_[i];
            if (!a.body || a.body->isKinematic) continue;
            if (!sweep) {
                for (size_t j = i + 1; j < bodies_.size(); ++j) {
                    BodyEntry& b = bodies_[j];
                    if (b.body && !b.body->isKinematic) separateBodies(a, b);
                }
                continue;
            }
            bodiesNear(a, static_cast<int>(i), nearBodies_);
            for (size_t n = 0; n < nearBodies_.size();) {
                const int j = nearBodies_[n++];
                if (!separateBodies(a, bodies_[static_cast<size_t>(j)])) continue;
                bodiesNear(a, j, nearBodies_);
                n = 0;
            }
        }
    }
}

// ---- Triggers --------------------------------------------------------------------------------------
// Sweep and prune along x: only colliders whose x ranges meet are looked at, and each pair is
// tested in slot order, as a plain double loop would.
void PhysicsWorld::findTriggerPairs() {
    pairs_.clear();
    if (sweepStale_) {
        sweep_.clear();
        for (size_t i = 0; i < colliders_.size(); ++i)
            if (colliders_[i].collider) sweep_.push_back({0.0f, 0.0f, static_cast<int>(i), false, false});
        sweepStale_ = false;
    }
    for (SweepEntry& s : sweep_) {
        const ColliderEntry& e = colliders_[static_cast<size_t>(s.index)];
        s.minX = e.box.center.x - e.box.extents.x;
        s.maxX = e.box.center.x + e.box.extents.x;
        s.trigger = e.collider->isTrigger;
        s.hasBody = e.body != nullptr;
    }
    // Kept in order from the last step, so an insertion sort has little to do.
    const auto before = [](const SweepEntry& a, const SweepEntry& b) {
        return a.minX != b.minX ? a.minX < b.minX : a.index < b.index;
    };
    for (size_t i = 1; i < sweep_.size(); ++i) {
        const SweepEntry s = sweep_[i];
        size_t j = i;
        for (; j > 0 && before(s, sweep_[j - 1]); --j) sweep_[j] = sweep_[j - 1];
        sweep_[j] = s;
    }
    for (size_t p = 0; p < sweep_.size(); ++p) {
        const SweepEntry& sp = sweep_[p];
        const float reach = sp.maxX + slack(sp.minX, sp.maxX);
        for (size_t q = p + 1; q < sweep_.size() && sweep_[q].minX <= reach; ++q) {
            const SweepEntry& sq = sweep_[q];
            if (!(sp.trigger || sq.trigger) || !(sp.hasBody || sq.hasBody)) continue;
            const ColliderEntry& a = colliders_[static_cast<size_t>(std::min(sp.index, sq.index))];
            const ColliderEntry& b = colliders_[static_cast<size_t>(std::max(sp.index, sq.index))];
            if ((a.body && a.body == b.body) || &a.collider->gameObject() == &b.collider->gameObject()) continue;
            if (!layersCollide(a.collider->gameObject().layer(), b.collider->gameObject().layer())) continue;
            if (!a.box.intersects(b.box) || !geom::touching(a.shape, b.shape)) continue;
            TriggerPair pair{a.collider->handle(), b.collider->handle(), a.collider, b.collider};
            if (pair.b.index < pair.a.index) {
                std::swap(pair.a, pair.b);
                std::swap(pair.ca, pair.cb);
            }
            pairs_.push_back(pair);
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
