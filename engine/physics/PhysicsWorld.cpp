#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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
// How far the centre of a collider's box may stray from where its near solids were gathered
// before they are gathered again: they are taken within twice that, so rounding loses none.
constexpr float NearReach = 1.0f;
// How far along x or z a body may stray during its turn at the body-against-body pass before
// its candidates are looked up again.
constexpr float PairMargin = 0.1f;
// A dynamic body falls asleep after this many steps in a row that end without velocity and
// with the body moved no more than SleepDrift along any axis (a body standing on the floor
// sinks and is lifted back by a rounding step each step).
constexpr uint16_t SleepSteps = 10;
constexpr float SleepDrift = 1e-5f;
// How many slots ahead a query asks for the object it will read.
constexpr size_t QueryPrefetch = 8;
// The query index: square cells on x and z; a collider spanning more cells than LargeCells on
// either axis is filed as large; a query covering more than MaxQueryCells walks every collider.
constexpr float CellSize = 2.0f;
constexpr int32_t LargeCells = 6;
constexpr int32_t MaxQueryCells = 48;
constexpr size_t BucketCount = 2048;
constexpr float FarOut = 1.0e6f;  // beyond this, cells are not worked out (filed as large)
// With few colliders a walk over all of them is cheaper than keeping the index: it is kept
// from more than IndexOnAbove colliders until there are fewer than IndexOffBelow.
constexpr size_t IndexOnAbove = 48;
constexpr size_t IndexOffBelow = 32;

// Slack for the broadphase's interval tests, so that rounding never drops a pair the exact
// box test would keep.
float slack(float lo, float hi) { return 1e-3f + 1e-5f * std::max(std::fabs(lo), std::fabs(hi)); }

// Whether a sleeping body's collider still has the shape it fell asleep with, but for rounding:
// a turn works the shape out afresh, a few units in the last place off.
bool within(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    return d.x <= SleepDrift && d.y <= SleepDrift && d.z <= SleepDrift;
}
bool restsAs(const Shape& x, const Shape& y) {
    return x.kind == y.kind && within(x.a, y.a) && within(x.b, y.b) && within(x.half, y.half) && within(x.axis[0], y.axis[0]) &&
           within(x.axis[1], y.axis[1]) && within(x.axis[2], y.axis[2]) && std::fabs(x.radius - y.radius) <= SleepDrift;
}

// Whether a ray from `o` along unit `dir` may meet the box within maxDistance: a slab test
// with slack, so that only rays that surely miss are turned away before the exact test.
struct CellRange {
    int32_t lo[2], hi[2];  // x then z, inclusive
    int32_t cells() const { return (hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1); }
    bool operator==(const CellRange&) const = default;
};

// The cells a box from `lo` to `hi` covers, widened by the rounding slack; false when the box
// is not finite or lies too far out.
bool cellsOf(const Vec3& lo, const Vec3& hi, CellRange& r) {
    const float mx = slack(lo.x, hi.x), mz = slack(lo.z, hi.z);
    const float x0 = lo.x - mx, x1 = hi.x + mx, z0 = lo.z - mz, z1 = hi.z + mz;
    if (!(x0 >= -FarOut && x1 <= FarOut && z0 >= -FarOut && z1 <= FarOut)) return false;
    // floor(v / CellSize), exact for coordinates this far in.
    const auto cell = [](float v) {
        const float q = v / CellSize;
        const int32_t i = static_cast<int32_t>(q);
        return i - (q < static_cast<float>(i));
    };
    r.lo[0] = cell(x0);
    r.hi[0] = cell(x1);
    r.lo[1] = cell(z0);
    r.hi[1] = cell(z1);
    return true;
}

// Each cell has a chain per layer, so that a query walks only its mask's layers (a crowd of
// fighters does not lengthen the walk of a probe for the ground).
size_t bucketOf(int32_t x, int32_t z, int layer) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(z) * 0x85EBCA77u ^
                 static_cast<uint32_t>(layer) * 0xC2B2AE35u;
    h ^= h >> 15;
    return h & (BucketCount - 1);
}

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

PhysicsWorld::PhysicsWorld(World& world) : world_(world), buckets_(BucketCount, -1) {
    world_.addSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    for (ColliderEntry& e : colliders_)
        if (e.collider) e.collider->physicsIndex_ = -1;
    for (BodyEntry& e : bodies_)
        if (e.body) e.body->physicsIndex_ = -1;
    for (Watch& w : watches_)
        if (w.transform) w.transform->setWatchTag(-1);
    if (indexOn_) world_.setObjectWatcher(nullptr);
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
    if (++solidsVersion_ == 0) solidsVersion_ = 1;  // near solids are gathered by layer
}

void PhysicsWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    for (BodyEntry& be : bodies_) wake(be);
}

bool PhysicsWorld::isSleeping(const Rigidbody& b) const {
    return b.physicsIndex_ >= 0 && bodies_[static_cast<size_t>(b.physicsIndex_)].asleep;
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
    querySlots_.push_back({&c.gameObject(), &c});
    ++colliderCount_;
    attachmentsDirty_ = sweepStale_ = true;
    watch(c);
    if (indexOn_) markQueryDirty(c);
    else if (colliderCount_ > IndexOnAbove) startIndex();
}

void PhysicsWorld::remove(Collider& c) {
    if (c.physicsIndex_ < 0) return;
    colliders_[static_cast<size_t>(c.physicsIndex_)].collider = nullptr;
    querySlots_[static_cast<size_t>(c.physicsIndex_)] = {};
    unwatch(c);
    unfile(c);
    if (c.queryDirty_) {
        std::erase(dirty_, &c);
        c.queryDirty_ = false;
    }
    c.physicsIndex_ = -1;
    --colliderCount_;
    if (indexOn_ && colliderCount_ < IndexOffBelow) stopIndex();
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
    std::erase_if(querySlots_, [](const QuerySlot& s) { return !s.collider; });
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i].collider->physicsIndex_ = static_cast<int>(i);
    std::erase_if(bodies_, [](const BodyEntry& e) { return !e.body; });
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i].body->physicsIndex_ = static_cast<int>(i);
    needsCompact_ = false;
    solidsDirty_ = true;
}

void PhysicsWorld::refreshAttachments() {
    for (BodyEntry& b : bodies_) {
        b.colliders.clear();
        wake(b);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderEntry& e = colliders_[i];
        if (!e.collider) continue;
        Rigidbody* body = e.collider->attachedRigidbody();
        e.body = body && body->physicsIndex_ >= 0 ? body : nullptr;
        if (e.body) bodies_[static_cast<size_t>(e.body->physicsIndex_)].colliders.push_back(static_cast<int>(i));
    }
    attachmentsDirty_ = false;
    solidsDirty_ = true;
}

// ---- Query index -----------------------------------------------------------------------------------
// Each registered collider's transform carries a watch tag, so that a change of its pose (or an
// ancestor's) or of its object's layer reaches watchedChanged and the collider is filed again
// before the next query.
void PhysicsWorld::watch(Collider& c) {
    Transform& t = c.gameObject().transform();
    int32_t tag = t.watchTag();
    if (tag < 0) {
        if (freeWatch_ < 0) {
            tag = static_cast<int32_t>(watches_.size());
            watches_.emplace_back();
        } else {
            tag = freeWatch_;
            freeWatch_ = watches_[static_cast<size_t>(tag)].nextFree;
        }
        watches_[static_cast<size_t>(tag)].transform = &t;
        t.setWatchTag(tag);
    }
    watches_[static_cast<size_t>(tag)].colliders.push_back(&c);
}

void PhysicsWorld::unwatch(Collider& c) {
    Transform& t = c.gameObject().transform();
    const int32_t tag = t.watchTag();
    if (tag < 0 || static_cast<size_t>(tag) >= watches_.size()) return;
    Watch& w = watches_[static_cast<size_t>(tag)];
    std::erase(w.colliders, &c);
    if (!w.colliders.empty()) return;
    w.transform = nullptr;
    t.setWatchTag(-1);
    w.nextFree = freeWatch_;
    freeWatch_ = tag;
}

void PhysicsWorld::watchedChanged(int32_t tag) {
    if (tag < 0 || static_cast<size_t>(tag) >= watches_.size()) return;
    for (Collider* c : watches_[static_cast<size_t>(tag)].colliders) markQueryDirty(*c);
}

void PhysicsWorld::markQueryDirty(Collider& c) const {
    if (!indexOn_ || c.queryDirty_) return;
    c.queryDirty_ = true;
    dirty_.push_back(&c);
}

// The World tells of moves and layer changes only while the index is kept.
void PhysicsWorld::startIndex() {
    indexOn_ = true;
    world_.setObjectWatcher(this);
    for (const QuerySlot& s : querySlots_)
        if (s.collider) markQueryDirty(*s.collider);
}

void PhysicsWorld::stopIndex() {
    for (const QuerySlot& s : querySlots_)
        if (s.collider) s.collider->filed_ = s.collider->filedLarge_ = s.collider->queryDirty_ = false;
    dirty_.clear();
    large_.clear();
    filed_.clear();
    freeFiled_ = -1;
    std::fill(buckets_.begin(), buckets_.end(), -1);
    layerFiled_.fill(0);
    filedLayers_ = 0;
    indexOn_ = false;
    world_.setObjectWatcher(nullptr);
}

void PhysicsWorld::refileDirty() const {
    for (Collider* c : dirty_) {
        c->queryDirty_ = false;
        if (!c->shapeCurrent()) c->refreshShape();
        file(*c);
    }
    dirty_.clear();
}

// Files the collider, with its layer, under the cells its current box covers (nothing to do if
// they are the ones it is filed under already).
void PhysicsWorld::file(Collider& c) const {
    const Bounds& b = c.bounds_;
    const uint32_t layerBit = LayerMask::of(c.gameObject().layer()).value;
    CellRange r;
    // A layer no mask can name (out of range) goes with the large ones, where no query takes it.
    const bool fits = layerBit != 0 && cellsOf(b.center - b.extents, b.center + b.extents, r) &&
                      r.hi[0] - r.lo[0] < LargeCells && r.hi[1] - r.lo[1] < LargeCells;
    if (c.filed_ && c.filedLayerBit_ == layerBit &&
        (fits ? !c.filedLarge_ && r == CellRange{{c.cellLo_[0], c.cellLo_[1]}, {c.cellHi_[0], c.cellHi_[1]}}
              : c.filedLarge_))
        return;
    unfile(c);
    c.filed_ = true;
    c.filedLayerBit_ = layerBit;
    if (!fits) {
        c.filedLarge_ = true;
        large_.push_back({&c, layerBit, -1});
        return;
    }
    const int layer = std::countr_zero(layerBit);
    if (layerFiled_[static_cast<size_t>(layer)]++ == 0) filedLayers_ |= layerBit;
    for (int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int32_t z = r.lo[1]; z <= r.hi[1]; ++z) {
            int32_t& head = buckets_[bucketOf(x, z, layer)];
            int32_t entry = freeFiled_;
            if (entry >= 0) {
                freeFiled_ = filed_[static_cast<size_t>(entry)].next;
            } else {
                entry = static_cast<int32_t>(filed_.size());
                filed_.emplace_back();
            }
            filed_[static_cast<size_t>(entry)] = {&c, layerBit, head};
            head = entry;
        }
    c.cellLo_[0] = r.lo[0];
    c.cellLo_[1] = r.lo[1];
    c.cellHi_[0] = r.hi[0];
    c.cellHi_[1] = r.hi[1];
}

void PhysicsWorld::unfile(Collider& c) const {
    if (!c.filed_) return;
    if (c.filedLarge_) {
        std::erase_if(large_, [&c](const Filed& f) { return f.collider == &c; });
    } else {
        const int layer = std::countr_zero(c.filedLayerBit_);
        if (--layerFiled_[static_cast<size_t>(layer)] == 0) filedLayers_ &= ~c.filedLayerBit_;
        for (int32_t x = c.cellLo_[0]; x <= c.cellHi_[0]; ++x)
            for (int32_t z = c.cellLo_[1]; z <= c.cellHi_[1]; ++z) {
                // Unchain every entry of this collider (two of its cells may share the bucket).
                for (int32_t* link = &buckets_[bucketOf(x, z, layer)]; *link >= 0;) {
                    Filed& f = filed_[static_cast<size_t>(*link)];
                    if (f.collider != &c) {
                        link = &f.next;
                        continue;
                    }
                    const int32_t entry = *link;
                    *link = f.next;
                    f = {nullptr, 0, freeFiled_};
                    freeFiled_ = entry;
                }
            }
    }
    c.filed_ = c.filedLarge_ = false;
}

// ---- Queries ---------------------------------------------------------------------------------------
// Every registered collider in slot order that the mask and the trigger rule let through, with
// its shape current. The layer is read from the object first: most colliders stop there.
template <class Fn>
void PhysicsWorld::forEachQueried(LayerMask mask, bool hitTriggers, Fn&& fn) const {
    const size_t n = querySlots_.size();
    for (size_t i = 0; i < n; ++i) {
        // The objects lie scattered on the heap: ask for one a few slots ahead while this one is
        // tested, so that their loads overlap.
        if (i + QueryPrefetch < n) {
            if (const GameObject* ahead = querySlots_[i + QueryPrefetch].object) __builtin_prefetch(&ahead->transform());
        }
        const QuerySlot& s = querySlots_[i];
        Collider* c = s.collider;
        if (!c || !mask.contains(s.object->layer()) || (c->isTrigger && !hitTriggers)) continue;
        if (!c->shapeCurrent()) c->refreshShape();
        if (!fn(c)) return;
    }
}

// The same for the colliders whose boxes may meet the box from `lo` to `hi`: those of the mask's
// layers filed in the cells it covers and the large ones (the large first: floors end most
// ground checks at once).
template <PhysicsWorld::Order order, class Fn>
void PhysicsWorld::forEachQueriedIn(const Vec3& lo, const Vec3& hi, LayerMask mask, bool hitTriggers, Fn&& fn) const {
    CellRange r;
    if (!indexOn_ || !cellsOf(lo, hi, r) || r.cells() > MaxQueryCells) {
        forEachQueried(mask, hitTriggers, fn);  // the grid is not read: what waits to be filed waits on
        return;
    }
    refileDirty();
    const auto visit = [&](Collider* c) {
        if (c->isTrigger && !hitTriggers) return true;
        if (!c->shapeCurrent()) c->refreshShape();
        return fn(c);
    };
    // Each entry of the mask's layers, until `take` says stop.
    const uint32_t layers = mask.value & filedLayers_;
    const auto walk = [&](auto&& take) {
        for (const Filed& f : large_)
            if ((f.layerBit & mask.value) && !take(f.collider)) return;
        for (int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
            for (int32_t z = r.lo[1]; z <= r.hi[1]; ++z)
                for (uint32_t left = layers; left != 0; left &= left - 1)
                    for (int32_t i = buckets_[bucketOf(x, z, std::countr_zero(left))]; i >= 0;) {
                        const Filed& f = filed_[static_cast<size_t>(i)];
                        if ((f.layerBit & mask.value) && !take(f.collider)) return;
                        i = f.next;
                    }
    };
    if constexpr (order == Order::Any) {
        walk(visit);
    } else {
        candidates_.clear();
        walk([this](Collider* c) {
            candidates_.push_back(c);
            return true;
        });
        std::sort(candidates_.begin(), candidates_.end(),
                  [](const Collider* a, const Collider* b) { return a->physicsIndex_ < b->physicsIndex_; });
        candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
        for (Collider* c : candidates_)
            if (!visit(c)) return;
    }
}

template <PhysicsWorld::Order order, class Fn>
void PhysicsWorld::forEachOverlap(const Shape& s, LayerMask mask, QueryTriggerInteraction q, Fn&& fn) const {
    const Bounds qb = s.bounds();
    forEachQueriedIn<order>(qb.center - qb.extents, qb.center + qb.extents, mask, queryHitsTriggers(q), [&](Collider* c) {
        if (!c->bounds_.intersects(qb) || !geom::touching(s, c->shape_)) return true;
        return fn(c);
    });
}

int PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                             std::vector<Collider*>& out, QueryTriggerInteraction q) const {
    out.clear();
    forEachOverlap<Order::Slots>(Shape::box(center, halfExtents, rotation), mask, q, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return static_cast<int>(out.size());
}

int PhysicsWorld::overlapCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                                 std::vector<Collider*>& out, QueryTriggerInteraction q) const {
    out.clear();
    forEachOverlap<Order::Slots>(Shape::capsule(p0, p1, radius), mask, q, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return static_cast<int>(out.size());
}

int PhysicsWorld::overlapSphere(const Vec3& center, float radius, LayerMask mask, std::vector<Collider*>& out,
                                QueryTriggerInteraction q) const {
    out.clear();
    forEachOverlap<Order::Slots>(Shape::sphere(center, radius), mask, q, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return static_cast<int>(out.size());
}

bool PhysicsWorld::checkBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                            QueryTriggerInteraction q) const {
    bool any = false;
    forEachOverlap<Order::Any>(Shape::box(center, halfExtents, rotation), mask, q, [&](Collider*) { return !(any = true); });
    return any;
}

bool PhysicsWorld::checkCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                                QueryTriggerInteraction q) const {
    bool any = false;
    forEachOverlap<Order::Any>(Shape::capsule(p0, p1, radius), mask, q, [&](Collider*) { return !(any = true); });
    return any;
}

bool PhysicsWorld::checkSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggerInteraction q) const {
    bool any = false;
    forEachOverlap<Order::Any>(Shape::sphere(center, radius), mask, q, [&](Collider*) { return !(any = true); });
    return any;
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit, QueryTriggerInteraction q) const {
    const float len = glm::length(direction);
    if (len <= 0.0f || !(maxDistance >= 0.0f)) return false;
    const Vec3 dir = direction / len;
    float best = maxDistance;
    Vec3 bestNormal{0.0f};
    Collider* bestCollider = nullptr;
    const Vec3 end = origin + dir * maxDistance;
    forEachQueriedIn<Order::Any>(glm::min(origin, end), glm::max(origin, end), mask, queryHitsTriggers(q), [&](Collider* c) {
        if (!rayMayMeet(c->bounds_, origin, dir, best)) return true;
        float d;
        Vec3 n;
        if (!geom::raycast(c->shape_, origin, dir, best, d, n)) return true;
        if (!hit) {  // only whether anything is there: the first found will do
            bestCollider = c;
            return false;
        }
        // The nearest, and of those as near the first in slot order.
        if (bestCollider && (d > best || (d == best && c->physicsIndex_ >= bestCollider->physicsIndex_))) return true;
        best = d;
        bestNormal = n;
        bestCollider = c;
        return true;
    });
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
            wake(be);
            if (b->hasTarget_) t.setPosition(b->targetPosition_);
            b->hasTarget_ = false;
            b->pendingAcceleration_ = Vec3(0.0f);
            continue;
        }
        if (be.asleep) {
            if (!b->hasTarget_ && b->velocity_ == Vec3(0.0f) && b->pendingAcceleration_ == Vec3(0.0f) &&
                b->useGravity == be.restGravity && b->constraints == be.restConstraints && t.position() == be.restAt) {
                be.stepFrom = be.restAt;
                continue;
            }
            wake(be);
        }
        be.stepFrom = t.position();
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
    triggerCount_ = 0;
    for (ColliderEntry& e : colliders_) {
        const Collider* c = e.collider;
        if (!c) continue;
        if (!c->shapeCurrent()) c->refreshShape();
        const int layer = c->gameObject().layer();
        const bool trigger = c->isTrigger;
        const bool solid = !trigger && (!e.body || e.body->isKinematic);
        const bool copy = !e.copied || e.stamp != c->shapeStamp_;
        if (solid != e.solid || (solid && (copy || layer != e.layer))) solidsDirty_ = true;
        // A sleeping body wakes when one of its own solid colliders changes shape or layer.
        if (e.body && !trigger && !e.body->isKinematic) {
            BodyEntry& be = bodies_[static_cast<size_t>(e.body->physicsIndex_)];
            if (be.asleep && (layer != e.layer || (copy && !restsAs(e.restShape, c->shape_)))) wake(be);
        }
        e.layer = layer;
        e.trigger = trigger;
        e.solid = solid;
        triggerCount_ += trigger;
        if (!copy) continue;  // resting: nothing to copy
        e.shape = c->shape_;
        e.box = c->bounds_;
        e.stamp = c->shapeStamp_;
        e.copied = true;
    }
}

// Moves a body and the cached shapes of all its colliders, and takes out the velocity that
// drove it into the surface. A root body's transform is set once the contacts are done (it
// holds exactly the position it is given, so the sum comes out the same).
void PhysicsWorld::pushBody(BodyEntry& be, const Vec3& delta, const Vec3& normal) {
    if (be.asleep) wake(be);
    Transform& t = be.body->transform();
    if (t.parent()) {
        t.setPosition(t.position() + delta);
    } else {
        if (!be.pushed) be.pushedTo = t.position();
        be.pushedTo += delta;
        be.pushed = true;
    }
    ++be.pushes;
    ++pushes_;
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
    if (!solidsDirty_) return;
    solidsDirty_ = false;
    const size_t before = solids_.size();
    bool same = true;
    size_t count = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const ColliderEntry& e = colliders_[i];
        if (!e.collider || !e.solid) continue;
        const Solid s{e.box, e.layer, static_cast<int>(i)};
        if (count < before) {
            Solid& old = solids_[count];
            same = same && old.index == s.index && old.layer == s.layer && old.box.center == s.box.center &&
                   old.box.extents == s.box.extents;
            old = s;
        } else {
            solids_.push_back(s);
            same = false;
        }
        ++count;
    }
    same = same && count == before;
    solids_.resize(count);
    if (same) return;  // the sorted list and every collider's near solids from the last step still hold
    if (++solidsVersion_ == 0) solidsVersion_ = 1;
    if (solids_.size() <= DirectSolids) return;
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

// The dynamic bodies of this step, and which of them have a single solid collider (the
// body-against-body pairs of those are tested inline).
void PhysicsWorld::gatherDynamicBodies() {
    dynamic_.clear();
    moverCount_ = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyEntry& be = bodies_[i];
        if (!be.body || be.body->isKinematic) continue;
        be.solo = -1;
        be.solidCount = 0;
        be.pushed = false;
        be.pushes = 0;
        for (int ci : be.colliders) {
            ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
            e.quietAt = UINT32_MAX;
            if (!e.collider || e.trigger) continue;
            be.solo = ++be.solidCount == 1 ? ci : -1;
        }
        moverCount_ += static_cast<size_t>(be.solidCount);
        dynamic_.push_back(static_cast<int>(i));
    }
}

// Positions in solids_ whose x range may come within `reach` of the box's, in slot order.
void PhysicsWorld::solidsNear(const Bounds& box, float reach, std::vector<int>& out) const {
    out.clear();
    float lo = box.center.x - box.extents.x, hi = box.center.x + box.extents.x;
    const float m = slack(lo, hi) + reach;
    lo -= m;
    hi += m;
    for (int k : wideSolids_) {
        const Bounds& b = solids_[static_cast<size_t>(k)].box;
        if (b.center.x - b.extents.x <= hi && b.center.x + b.extents.x >= lo) out.push_back(k);
    }
    auto it = std::lower_bound(solidMinX_.begin(), solidMinX_.end(), lo - narrowSolidWidth_);
    for (size_t p = static_cast<size_t>(it - solidMinX_.begin()); p < solidMinX_.size() && solidMinX_[p] <= hi; ++p) {
        const int k = solidsByX_[p];
        const Bounds& b = solids_[static_cast<size_t>(k)].box;
        if (b.center.x + b.extents.x >= lo) out.push_back(k);
    }
    std::sort(out.begin(), out.end());
}

// Whether the near solids gathered for this collider still hold for where its box is now.
bool PhysicsWorld::nearHolds(const ColliderEntry& e) const {
    const Vec3& c = e.box.center;
    const Vec3& x = e.box.extents;
    return e.nearVersion == solidsVersion_ && e.nearLayer == e.layer && c.x >= e.nearLo.x && c.x <= e.nearHi.x &&
           c.y >= e.nearLo.y && c.y <= e.nearHi.y && c.z >= e.nearLo.z && c.z <= e.nearHi.z &&
           x.x <= e.nearExtents.x && x.y <= e.nearExtents.y && x.z <= e.nearExtents.z;
}

// The solids on layers this collider meets whose boxes come within NearReach of its box: a
// superset of those its box can touch until its centre strays half that far or its extents
// grow by a quarter of it (a moving capsule's wobble by a rounding step), or the solids or
// its layer change.
void PhysicsWorld::gatherNear(ColliderEntry& e) {
    const Bounds& a = e.box;
    e.nearLo = a.center - Vec3(0.5f * NearReach);
    e.nearHi = a.center + Vec3(0.5f * NearReach);
    e.nearExtents = a.extents + Vec3(0.25f * NearReach);
    e.nearLayer = e.layer;
    e.nearVersion = solidsVersion_;
    std::vector<int>& out = e.near;
    if (solids_.size() > DirectSolids) {
        solidsNear(a, NearReach, out);
    } else {
        out.clear();
        for (size_t k = 0; k < solids_.size(); ++k) out.push_back(static_cast<int>(k));
    }
    std::erase_if(out, [&](int k) {
        const Solid& s = solids_[static_cast<size_t>(k)];
        if (!layersCollide(e.layer, s.layer)) return true;
        const Bounds& b = s.box;
        for (int i = 0; i < 3; ++i) {
            const float reach = a.extents[i] + b.extents[i] + NearReach +
                                slack(std::fabs(a.center[i]) + a.extents[i], std::fabs(b.center[i]) + b.extents[i]);
            if (!(std::fabs(a.center[i] - b.center[i]) <= reach)) return true;
        }
        return false;
    });
}

// One collider of a dynamic body against the solids, in slot order: each push moves the box
// the later solids are tested against.
void PhysicsWorld::pushOutOfSolids(BodyEntry& be, ColliderEntry& self) {
    if (self.quietAt == be.pushes) return;  // not pushed since it last met nothing
    if (!nearHolds(self)) gatherNear(self);
    const uint32_t pushesBefore = be.pushes;
    for (size_t n = 0; n < self.near.size();) {
        const int k2 = self.near[n++];
        const Solid& solid = solids_[static_cast<size_t>(k2)];
        if (!self.box.intersects(solid.box)) continue;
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
        // A long push may carry the box past what was gathered: gather again, from here on.
        if (nearHolds(self)) continue;
        gatherNear(self);
        n = static_cast<size_t>(std::upper_bound(self.near.begin(), self.near.end(), k2) - self.near.begin());
    }
    if (be.pushes == pushesBefore) self.quietAt = be.pushes;
}

// The solid colliders of the dynamic bodies by their left edge, as they stand now.
void PhysicsWorld::sortMovers() {
    movers_.clear();
    moverWidth_ = maxDrift_ = 0.0f;
    shift_.assign(bodies_.size(), Vec2(0.0f));
    for (int i : dynamic_) {
        const BodyEntry& be = bodies_[static_cast<size_t>(i)];
        for (int ci : be.colliders) {
            const ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
            if (!e.collider || e.trigger) continue;
            movers_.push_back({e.box.center.x - e.box.extents.x, e.box.center.x + e.box.extents.x,
                               e.box.center.z - e.box.extents.z, e.box.center.z + e.box.extents.z, i});
            moverWidth_ = std::max(moverWidth_, 2.0f * e.box.extents.x);
        }
    }
    std::sort(movers_.begin(), movers_.end(), [](const Mover& a, const Mover& b) {
        return a.minX != b.minX ? a.minX < b.minX : a.body < b.body;
    });
    moverMinX_.clear();
    for (const Mover& m : movers_) moverMinX_.push_back(m.minX);
}

// Bodies after `after` that one of this body's colliders may reach on x and z, once it has moved
// up to `margin` further. The sorted list is as it stood at the start of the pass; any body has
// moved at most maxDrift_ along either since, so the search is widened by that much too.
void PhysicsWorld::bodiesNear(const BodyEntry& be, int after, float margin, std::vector<int>& out) const {
    out.clear();
    for (int ci : be.colliders) {
        const ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
        if (!e.collider || e.trigger) continue;
        float lo = e.box.center.x - e.box.extents.x, hi = e.box.center.x + e.box.extents.x;
        float zlo = e.box.center.z - e.box.extents.z, zhi = e.box.center.z + e.box.extents.z;
        const float m = slack(lo, hi) + maxDrift_ + margin, mz = slack(zlo, zhi) + maxDrift_ + margin;
        lo -= m;
        hi += m;
        zlo -= mz;
        zhi += mz;
        auto it = std::lower_bound(moverMinX_.begin(), moverMinX_.end(), lo - moverWidth_);
        for (size_t p = static_cast<size_t>(it - moverMinX_.begin()); p < moverMinX_.size() && moverMinX_[p] <= hi; ++p) {
            const Mover& mv = movers_[p];
            if (!(mv.body > after && mv.maxX >= lo && mv.maxZ >= zlo && mv.minZ <= zhi)) continue;
            // Kept in body order without repeats as it grows: it holds a handful.
            size_t k = out.size();
            while (k > 0 && out[k - 1] > mv.body) --k;
            if (k > 0 && out[k - 1] == mv.body) continue;
            out.insert(out.begin() + static_cast<ptrdiff_t>(k), mv.body);
        }
    }
}

// Two colliders of dynamic bodies whose boxes meet, pushed apart along the floor plane,
// shared by mass; true if they moved.
bool PhysicsWorld::separatePair(BodyEntry& a, BodyEntry& b, const ColliderEntry& ea, const ColliderEntry& eb) {
    Contact c;
    if (!geom::contact(ea.shape, eb.shape, c) || c.depth <= 0.0f) return false;
    Vec3 flat(c.normal.x, 0.0f, c.normal.z);
    const float len = glm::length(flat);
    flat = len < 1e-4f ? Vec3(1.0f, 0.0f, 0.0f) : flat / len;
    const float ma = std::max(a.body->mass, 1e-4f), mb = std::max(b.body->mass, 1e-4f);
    const float depth = c.depth;
    const Vec3 da = flat * (depth * mb / (ma + mb)), db = -flat * (depth * ma / (ma + mb));
    pushBody(a, da, flat);
    pushBody(b, db, -flat);
    if (movers_.size() > DirectMovers) {
        Vec2& shiftA = shift_[static_cast<size_t>(a.body->physicsIndex_)];
        Vec2& shiftB = shift_[static_cast<size_t>(b.body->physicsIndex_)];
        shiftA += Vec2(da.x, da.z);
        shiftB += Vec2(db.x, db.z);
        maxDrift_ = std::max({maxDrift_, std::fabs(shiftA.x), std::fabs(shiftA.y), std::fabs(shiftB.x), std::fabs(shiftB.y)});
    }
    return true;
}

// Every solid collider of one dynamic body against every one of another's.
bool PhysicsWorld::separateBodies(BodyEntry& a, BodyEntry& b) {
    if (a.solo >= 0 && b.solo >= 0) {
        const ColliderEntry& ea = colliders_[static_cast<size_t>(a.solo)];
        const ColliderEntry& eb = colliders_[static_cast<size_t>(b.solo)];
        return layersCollide(ea.layer, eb.layer) && ea.box.intersects(eb.box) && separatePair(a, b, ea, eb);
    }
    bool moved = false;
    for (int ca : a.colliders) {
        const ColliderEntry& ea = colliders_[static_cast<size_t>(ca)];
        if (!ea.collider || ea.trigger) continue;
        for (int cb : b.colliders) {
            const ColliderEntry& eb = colliders_[static_cast<size_t>(cb)];
            if (!eb.collider || eb.trigger) continue;
            if (!layersCollide(ea.layer, eb.layer) || !ea.box.intersects(eb.box)) continue;
            moved = separatePair(a, b, ea, eb) || moved;
        }
    }
    return moved;
}

// Every pair is still taken in slot order, as a plain double loop would: the broadphase only
// leaves out pairs whose boxes cannot meet, and after each push the candidates are looked
// up again from the moved box.
void PhysicsWorld::resolveContacts() {
    gatherSolids();
    gatherDynamicBodies();
    pairsQuiet_ = false;
    pushes_ = 0;
    for (int i : dynamic_) {
        BodyEntry& be = bodies_[static_cast<size_t>(i)];
        if (be.asleep && be.restVersion != solidsVersion_) wake(be);  // what it rests on may have gone
    }
    for (int iteration = 0; iteration < ContactIterations; ++iteration) {
        // Dynamic bodies against static colliders and kinematic bodies.
        if (!solids_.empty()) {
            for (int i : dynamic_) {
                BodyEntry& be = bodies_[static_cast<size_t>(i)];
                if (be.solidCount == 0 || be.asleep) continue;
                for (size_t k = 0; k < be.colliders.size(); ++k) {
                    ColliderEntry& self = colliders_[static_cast<size_t>(be.colliders[k])];
                    if (self.collider && !self.trigger) pushOutOfSolids(be, self);
                }
            }
        }
        // Dynamic bodies against each other, along the floor plane, shared by mass; not again
        // when the last pass found them all apart and nothing has moved since.
        if (pairsQuiet_ && pushes_ == pushesAtPairs_) continue;
        bool pushed = false;
        if (moverCount_ <= DirectMovers) {
            movers_.clear();
            for (size_t x = 0; x < dynamic_.size(); ++x) {
                BodyEntry& a = bodies_[static_cast<size_t>(dynamic_[x])];
                if (a.solidCount == 0) continue;
                for (size_t y = x + 1; y < dynamic_.size(); ++y) {
                    BodyEntry& b = bodies_[static_cast<size_t>(dynamic_[y])];
                    if (b.solidCount == 0 || apartStill(a, b)) continue;
                    if (a.solo < 0 || b.solo < 0) {
                        pushed = separateBodies(a, b) || pushed;
                        continue;
                    }
                    const ColliderEntry& ea = colliders_[static_cast<size_t>(a.solo)];
                    const ColliderEntry& eb = colliders_[static_cast<size_t>(b.solo)];
                    if (layersCollide(ea.layer, eb.layer) && ea.box.intersects(eb.box))
                        pushed = separatePair(a, b, ea, eb) || pushed;
                }
            }
        } else {
            sortMovers();
            for (int i : dynamic_) {
                BodyEntry& a = bodies_[static_cast<size_t>(i)];
                // While a pushed body has strayed less than the margin from where its candidates
                // were looked up, they still hold every body it may reach; only its own pushes
                // move anything during its turn.
                const Vec2& shifted = shift_[static_cast<size_t>(i)];
                Vec2 lookedUpAt = shifted;
                bodiesNear(a, i, PairMargin, nearBodies_);
                for (size_t n = 0; n < nearBodies_.size();) {
                    const int j = nearBodies_[n++];
                    BodyEntry& b = bodies_[static_cast<size_t>(j)];
                    if (apartStill(a, b) || !separateBodies(a, b)) continue;
                    pushed = true;
                    if (std::max(std::fabs(shifted.x - lookedUpAt.x), std::fabs(shifted.y - lookedUpAt.y)) <= PairMargin)
                        continue;
                    lookedUpAt = shifted;
                    bodiesNear(a, j, PairMargin, nearBodies_);
                    n = 0;
                }
            }
        }
        pairsQuiet_ = !pushed;
        pushesAtPairs_ = pushes_;
        if (pairsQuiet_)
            for (int i : dynamic_) bodies_[static_cast<size_t>(i)].pushesAtPairs = bodies_[static_cast<size_t>(i)].pushes;
    }
    for (int i : dynamic_) {
        BodyEntry& be = bodies_[static_cast<size_t>(i)];
        if (be.pushed) be.body->transform().setPosition(be.pushedTo);
        if (!be.asleep) settle(be);
    }
}

void PhysicsWorld::wake(BodyEntry& be) {
    be.asleep = false;
    be.quietSteps = 0;
}

// At the end of a step: counts the steps in a row the body has ended at rest, and puts it to
// sleep after SleepSteps of them.
void PhysicsWorld::settle(BodyEntry& be) {
    const Rigidbody& b = *be.body;
    const Vec3 at = b.transform().position();
    const Vec3 moved = glm::abs(at - be.stepFrom);
    if (!(b.velocity_ == Vec3(0.0f) && moved.x <= SleepDrift && moved.y <= SleepDrift && moved.z <= SleepDrift)) {
        be.quietSteps = 0;
        return;
    }
    if (++be.quietSteps < SleepSteps) return;
    be.asleep = true;
    for (int ci : be.colliders) {
        ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
        if (e.collider && !e.trigger) e.restShape = e.shape;
    }
    be.restAt = at;
    be.restVersion = solidsVersion_;
    be.restGravity = b.useGravity;
    be.restConstraints = b.constraints;
}

// ---- Triggers --------------------------------------------------------------------------------------
// Sweep and prune along x: only colliders whose x ranges meet are looked at, and each pair is
// tested in slot order, as a plain double loop would.
void PhysicsWorld::findTriggerPairs() {
    pairs_.clear();
    if (triggerCount_ == 0) return;  // every pair needs a trigger
    // Every pair needs a body too, so colliders that are neither triggers nor on bodies stay
    // out while no trigger is on a body.
    bool bodyTriggers = false;
    for (const ColliderEntry& e : colliders_) bodyTriggers = bodyTriggers || (e.collider && e.trigger && e.body);
    for (ColliderEntry& e : colliders_) {
        const bool wanted = e.collider && (e.trigger || e.body || bodyTriggers);
        if (wanted == e.inSweep) continue;
        e.inSweep = wanted;
        sweepStale_ = true;
    }
    if (sweepStale_) {
        sweep_.clear();
        for (size_t i = 0; i < colliders_.size(); ++i)
            if (colliders_[i].inSweep) sweep_.push_back({0.0f, 0.0f, static_cast<int>(i), false, false});
        sweepStale_ = false;
    }
    for (SweepEntry& s : sweep_) {
        const ColliderEntry& e = colliders_[static_cast<size_t>(s.index)];
        s.minX = e.box.center.x - e.box.extents.x;
        s.maxX = e.box.center.x + e.box.extents.x;
        s.trigger = e.trigger;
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
            if (!layersCollide(a.layer, b.layer)) continue;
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
