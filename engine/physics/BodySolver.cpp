#include "engine/physics/BodySolver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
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
// Whether a sleeping body's collider still has the shape it fell asleep with, but for rounding:
// a turn works the shape out afresh, a few units in the last place off.
bool within(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    return d.x <= SleepDrift && d.y <= SleepDrift && d.z <= SleepDrift;
}
// Whether a child of this transform holds the world position it is given.
bool placedAtOrigin(const Transform& t) {
    return t.position() == Vec3(0.0f) && t.rotation() == math::identity() && t.lossyScale() == Vec3(1.0f);
}
// Sets a body's world position: under a parent placed at the origin that is its local
// position, which spares working the parent's pose out backwards.
void placeAt(Transform& t, const Vec3& p) {
    if (t.parent() && !placedAtOrigin(*t.parent())) t.setPosition(p);
    else t.setLocalPosition(p);
}
bool restsAs(const Shape& x, const Shape& y) {
    return x.kind == y.kind && within(x.a, y.a) && within(x.b, y.b) && within(x.half, y.half) && within(x.axis[0], y.axis[0]) &&
           within(x.axis[1], y.axis[1]) && within(x.axis[2], y.axis[2]) && std::fabs(x.radius - y.radius) <= SleepDrift;
}
}  // namespace

BodySolver::BodySolver(std::vector<ColliderEntry>& colliders, std::vector<BodyEntry>& bodies, const LayerMatrix& layers)
    : colliders_(colliders), bodies_(bodies), layers_(layers) {}

// Also lists the step's dynamic bodies; copyShapes counts their solid colliders.
void BodySolver::integrate(float dt, const Vec3& gravity) {
    dynamic_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyEntry& be = bodies_[i];
        Rigidbody* b = be.body;
        if (!b) continue;
        Transform& t = b->transform();
        if (b->isKinematic) {
            wake(be);
            if (b->hasTarget_) placeAt(t, b->targetPosition_);
            b->hasTarget_ = false;
            b->pendingAcceleration_ = Vec3(0.0f);
            continue;
        }
        dynamic_.push_back(static_cast<int>(i));
        be.solo = -1;
        be.solidCount = 0;
        be.pushed = be.endKnown = false;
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
        if (b->useGravity) v += gravity * dt;
        v += b->pendingAcceleration_ * dt;
        b->pendingAcceleration_ = Vec3(0.0f);
        if (b->drag > 0.0f) v *= std::max(0.0f, 1.0f - b->drag * dt);
        for (int i = 0; i < 3; ++i)
            if (b->constraints & (FreezePositionX << i)) v[i] = 0.0f;
        b->velocity_ = v;
        if (b->hasTarget_) placeAt(t, b->targetPosition_);
        else if (v != Vec3(0.0f)) moveTo(be, t, t.position() + v * dt);
        b->hasTarget_ = false;
    }
}

// Places a dynamic body moved by its velocity, and settles from its parent's pose whether its
// pushes this step are set at the end (the parent of a body that is not nested stays put
// during the step).
void BodySolver::moveTo(BodyEntry& be, Transform& t, const Vec3& p) {
    const Transform* parent = t.parent();
    const bool atOrigin = !parent || placedAtOrigin(*parent);
    if (atOrigin) t.setLocalPosition(p);
    else t.setPosition(p);
    be.setAtEnd = !parent || (!be.nested && atOrigin);
    be.endKnown = true;
}

BodySolver::TriggerCounts BodySolver::copyShapes() {
    size_t triggers = 0, onBodies = 0;
    bool flagsChanged = false;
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
            be.solo = ++be.solidCount == 1 ? static_cast<int>(&e - colliders_.data()) : -1;
            if (be.asleep && (layer != e.layer || (copy && !restsAs(e.restShape, c->shape_)))) wake(be);
        }
        flagsChanged |= trigger != e.trigger;
        e.layer = layer;
        e.trigger = trigger;
        e.solid = solid;
        triggers += trigger;
        onBodies += trigger && e.body;
        if (!copy) continue;  // resting: nothing to copy
        e.shape = c->shape_;
        e.box = c->bounds_;
        e.stamp = c->shapeStamp_;
        e.copied = true;
    }
    return {triggers, onBodies, flagsChanged};
}

// Moves a body and the cached shapes of all its colliders, and takes out the velocity that
// drove it into the surface. Mostly the transform is set once the contacts are done: it holds
// exactly the position it is given, so the sum comes out the same.
void BodySolver::pushBody(BodyEntry& be, const Vec3& delta, const Vec3& normal) {
    if (be.asleep) wake(be);
    Transform& t = be.body->transform();
    if (!be.pushed) {
        be.pushed = true;
        if (!be.endKnown) be.setAtEnd = !t.parent() || (!be.nested && placedAtOrigin(*t.parent()));
        be.pushedTo = t.position();
    }
    if (be.setAtEnd) be.pushedTo += delta;
    else t.setPosition(t.position() + delta);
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
void BodySolver::gatherSolids() {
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
    bumpVersion();
    if (solids_.size() > DirectSolids) sortSolids();
}

void BodySolver::sortSolids() {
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

// The dynamic bodies with solid colliders, with their only solid collider if they have one
// (the body-against-body pairs of those are tested inline).
void BodySolver::gatherPairable() {
    pairable_.clear();
    moverCount_ = 0;
    for (int i : dynamic_) {
        BodyEntry& be = bodies_[static_cast<size_t>(i)];
        if (be.solidCount == 0) continue;
        moverCount_ += static_cast<size_t>(be.solidCount);
        pairable_.push_back({&be, be.solo >= 0 ? &colliders_[static_cast<size_t>(be.solo)] : nullptr});
    }
}

// Positions in solids_ whose x range may come within `reach` of the box's, in slot order.
void BodySolver::solidsNear(const Bounds& box, float reach, std::vector<int>& out) const {
    out.clear();
    float lo = box.center.x - box.extents.x, hi = box.center.x + box.extents.x;
    const float m = broadphaseSlack(lo, hi) + reach;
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
bool BodySolver::nearHolds(const ColliderEntry& e) const {
    const Vec3& x = e.box.extents;
    return e.near.version == solidsVersion_ && e.near.layer == e.layer && nearHoldsAt(e.near, e.box.center) &&
           x.x <= e.near.extents.x && x.y <= e.near.extents.y && x.z <= e.near.extents.z;
}

bool BodySolver::nearHoldsAt(const ColliderEntry::Near& near, const Vec3& c) {
    return c.x >= near.lo.x && c.x <= near.hi.x && c.y >= near.lo.y && c.y <= near.hi.y && c.z >= near.lo.z &&
           c.z <= near.hi.z;
}

// The solids on layers this collider meets whose boxes come within NearReach of its box: a
// superset of those its box can touch until its centre strays half that far or its extents
// grow by a quarter of it (a moving capsule's wobble by a rounding step), or the solids or
// its layer change.
void BodySolver::gatherNear(ColliderEntry& e) {
    const Bounds& a = e.box;
    e.near.lo = a.center - Vec3(0.5f * NearReach);
    e.near.hi = a.center + Vec3(0.5f * NearReach);
    e.near.extents = a.extents + Vec3(0.25f * NearReach);
    e.near.layer = e.layer;
    e.near.version = solidsVersion_;
    std::vector<int>& out = e.near.solids;
    if (solids_.size() > DirectSolids) {
        solidsNear(a, NearReach, out);
    } else {
        out.clear();
        for (size_t k = 0; k < solids_.size(); ++k) out.push_back(static_cast<int>(k));
    }
    std::erase_if(out, [&](int k) {
        const Solid& s = solids_[static_cast<size_t>(k)];
        if (!layers_.collide(e.layer, s.layer)) return true;
        const Bounds& b = s.box;
        for (int i = 0; i < 3; ++i) {
            const float reach = a.extents[i] + b.extents[i] + NearReach +
                                broadphaseSlack(std::fabs(a.center[i]) + a.extents[i], std::fabs(b.center[i]) + b.extents[i]);
            if (!(std::fabs(a.center[i] - b.center[i]) <= reach)) return true;
        }
        return false;
    });
}

// One collider of a dynamic body against the solids, in slot order: each push moves the box
// the later solids are tested against.
void BodySolver::pushOutOfSolids(BodyEntry& be, ColliderEntry& self) {
    if (!nearHolds(self)) gatherNear(self);
    for (size_t n = 0; n < self.near.solids.size();) {
        const int k2 = self.near.solids[n++];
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
        // A long push may carry the box past what was gathered: gather again, from here on. A
        // push moves the box's centre only, so the rest of what was gathered still holds.
        if (nearHoldsAt(self.near, self.box.center)) continue;
        gatherNear(self);
        n = static_cast<size_t>(std::upper_bound(self.near.solids.begin(), self.near.solids.end(), k2) - self.near.solids.begin());
    }
}

// The solid colliders of the dynamic bodies by their left edge, as they stand now.
void BodySolver::sortMovers() {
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
void BodySolver::bodiesNear(const BodyEntry& be, int after, float margin, std::vector<int>& out) const {
    out.clear();
    for (int ci : be.colliders) {
        const ColliderEntry& e = colliders_[static_cast<size_t>(ci)];
        if (!e.collider || e.trigger) continue;
        float lo = e.box.center.x - e.box.extents.x, hi = e.box.center.x + e.box.extents.x;
        float zlo = e.box.center.z - e.box.extents.z, zhi = e.box.center.z + e.box.extents.z;
        const float m = broadphaseSlack(lo, hi) + maxDrift_ + margin, mz = broadphaseSlack(zlo, zhi) + maxDrift_ + margin;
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
bool BodySolver::separatePair(BodyEntry& a, BodyEntry& b, const ColliderEntry& ea, const ColliderEntry& eb) {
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
bool BodySolver::separateBodies(BodyEntry& a, BodyEntry& b) {
    if (a.solo >= 0 && b.solo >= 0) {
        const ColliderEntry& ea = colliders_[static_cast<size_t>(a.solo)];
        const ColliderEntry& eb = colliders_[static_cast<size_t>(b.solo)];
        return layers_.collide(ea.layer, eb.layer) && ea.box.intersects(eb.box) && separatePair(a, b, ea, eb);
    }
    bool moved = false;
    for (int ca : a.colliders) {
        const ColliderEntry& ea = colliders_[static_cast<size_t>(ca)];
        if (!ea.collider || ea.trigger) continue;
        for (int cb : b.colliders) {
            const ColliderEntry& eb = colliders_[static_cast<size_t>(cb)];
            if (!eb.collider || eb.trigger) continue;
            if (!layers_.collide(ea.layer, eb.layer) || !ea.box.intersects(eb.box)) continue;
            moved = separatePair(a, b, ea, eb) || moved;
        }
    }
    return moved;
}

// Dynamic bodies against static colliders and kinematic bodies.
void BodySolver::pushAllOutOfSolids() {
    if (solids_.empty()) return;
    for (int i : dynamic_) {
        BodyEntry& be = bodies_[static_cast<size_t>(i)];
        if (be.solidCount == 0 || be.asleep) continue;
        for (size_t k = 0; k < be.colliders.size(); ++k) {
            ColliderEntry& self = colliders_[static_cast<size_t>(be.colliders[k])];
            if (self.collider && !self.trigger) pushOutOfSolids(be, self);
        }
    }
}

// A few dynamic bodies: every pair of them; true if any moved.
bool BodySolver::separateAllDirect() {
    bool pushed = false;
    movers_.clear();
    const Pairable* end = pairable_.data() + pairable_.size();
    for (const Pairable* pa = pairable_.data(); pa != end; ++pa) {
        const Pairable& a = *pa;
        for (const Pairable* pb = pa + 1; pb != end; ++pb) {
            const Pairable& b = *pb;
            if (!a.solo || !b.solo) {
                pushed = separateBodies(*a.body, *b.body) || pushed;
                continue;
            }
            if (a.solo->box.intersects(b.solo->box) && layers_.collide(a.solo->layer, b.solo->layer))
                pushed = separatePair(*a.body, *b.body, *a.solo, *b.solo) || pushed;
        }
    }
    return pushed;
}

// A crowd: each body against those the sorted list puts near it; true if any moved.
bool BodySolver::separateAllSorted() {
    bool pushed = false;
    sortMovers();
    for (int i : dynamic_) {
        BodyEntry& a = bodies_[static_cast<size_t>(i)];
        // While a pushed body has strayed less than the margin from where its candidates were
        // looked up, they still hold every body it may reach; only its own pushes move anything
        // during its turn.
        const Vec2& shifted = shift_[static_cast<size_t>(i)];
        Vec2 lookedUpAt = shifted;
        bodiesNear(a, i, PairMargin, nearBodies_);
        for (size_t n = 0; n < nearBodies_.size();) {
            const int j = nearBodies_[n++];
            BodyEntry& b = bodies_[static_cast<size_t>(j)];
            if (!separateBodies(a, b)) continue;
            pushed = true;
            if (std::max(std::fabs(shifted.x - lookedUpAt.x), std::fabs(shifted.y - lookedUpAt.y)) <= PairMargin)
                continue;
            lookedUpAt = shifted;
            bodiesNear(a, j, PairMargin, nearBodies_);
            n = 0;
        }
    }
    return pushed;
}

// Every pair is still taken in slot order, as a plain double loop would: the broadphases only
// leave out pairs whose boxes cannot meet, and after each push the candidates are looked up
// again from the moved box.
void BodySolver::resolveContacts() {
    gatherSolids();
    gatherPairable();
    pushes_ = 0;
    for (int i : dynamic_) {
        BodyEntry& be = bodies_[static_cast<size_t>(i)];
        if (be.asleep && be.restVersion != solidsVersion_) wake(be);  // what it rests on may have gone
    }
    bool allApart = false;  // the last body-against-body pass pushed nothing
    uint32_t pushesAtPairs = 0;
    for (int iteration = 0; iteration < ContactIterations; ++iteration) {
        pushAllOutOfSolids();
        // Dynamic bodies against each other, along the floor plane, shared by mass; not again
        // when the last pass found them all apart and nothing has moved since.
        if (allApart && pushes_ == pushesAtPairs) continue;
        allApart = !(moverCount_ <= DirectMovers ? separateAllDirect() : separateAllSorted());
        pushesAtPairs = pushes_;
    }
    for (int i : dynamic_) {
        BodyEntry& be = bodies_[static_cast<size_t>(i)];
        if (be.pushed && be.setAtEnd) be.body->transform().setLocalPosition(be.pushedTo);
        if (!be.asleep) settle(be);
    }
}

void BodySolver::wake(BodyEntry& be) {
    be.asleep = false;
    be.quietSteps = 0;
}

// At the end of a step: counts the steps in a row the body has ended at rest, and puts it to
// sleep after SleepSteps of them.
void BodySolver::settle(BodyEntry& be) {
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
}  // namespace eng
