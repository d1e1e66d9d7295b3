#include "engine/physics/QueryIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntries.h"

namespace eng {

namespace {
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

struct CellRange {
    int32_t lo[2], hi[2];  // x then z, inclusive
    int32_t cells() const { return (hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1); }
    bool operator==(const CellRange&) const = default;
};

// The cells a box from `lo` to `hi` covers, widened by the rounding slack; false when the box
// is not finite or lies too far out.
bool cellsOf(const Vec3& lo, const Vec3& hi, CellRange& r) {
    const float mx = broadphaseSlack(lo.x, hi.x), mz = broadphaseSlack(lo.z, hi.z);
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

// Whether a ray from `o` along unit `dir` may meet the box within maxDistance: a slab test
// with slack, so that only rays that surely miss are turned away before the exact test.
bool rayMayMeet(const Bounds& b, const Vec3& o, const Vec3& dir, float maxDistance) {
    float tmin = -INFINITY, tmax = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float m = broadphaseSlack(b.center[i], b.extents[i]);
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
    const float m = broadphaseSlack(maxDistance, 0.0f);
    return tmin <= tmax + m && tmax >= -m && tmin <= maxDistance + m;
}
}  // namespace

QueryIndex::QueryIndex(World& world) : world_(world), buckets_(BucketCount, -1) {}

QueryIndex::~QueryIndex() {
    for (Watch& w : watches_)
        if (w.transform) w.transform->setWatchTag(-1);
    if (on_) world_.setObjectWatcher(nullptr);
}

void QueryIndex::add(Collider& c) {
    slots_.push_back(&c);
    ++count_;
    watch(c);
    if (on_) markDirty(c);
    else if (count_ > IndexOnAbove) start();
}

void QueryIndex::remove(Collider& c) {
    slots_[static_cast<size_t>(c.physicsIndex_)] = nullptr;
    unwatch(c);
    unfile(c);
    if (c.queryDirty_) {
        std::erase(dirty_, &c);
        c.queryDirty_ = false;
    }
    --count_;
    if (on_ && count_ < IndexOffBelow) stop();
}

void QueryIndex::compact() {
    std::erase(slots_, nullptr);
}

// Each registered collider's transform carries a watch tag, so that a change of its pose (or an
// ancestor's) or of its object's layer reaches watchedChanged and the collider is filed again
// before the next query.
void QueryIndex::watch(Collider& c) {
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

void QueryIndex::unwatch(Collider& c) {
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

void QueryIndex::watchedChanged(int32_t tag) {
    if (tag < 0 || static_cast<size_t>(tag) >= watches_.size()) return;
    for (Collider* c : watches_[static_cast<size_t>(tag)].colliders) markDirty(*c);
}

void QueryIndex::markDirty(Collider& c) const {
    if (!on_ || c.queryDirty_) return;
    c.queryDirty_ = true;
    dirty_.push_back(&c);
}

// The World tells of moves and layer changes only while the index is kept.
void QueryIndex::start() {
    on_ = true;
    world_.setObjectWatcher(this);
    for (Collider* c : slots_)
        if (c) markDirty(*c);
}

void QueryIndex::stop() {
    for (Collider* c : slots_)
        if (c) c->filed_ = c->filedLarge_ = c->queryDirty_ = false;
    dirty_.clear();
    large_.clear();
    filed_.clear();
    freeFiled_ = -1;
    std::fill(buckets_.begin(), buckets_.end(), -1);
    layerFiled_.fill(0);
    filedLayers_ = 0;
    on_ = false;
    world_.setObjectWatcher(nullptr);
}

void QueryIndex::refileDirty() const {
    for (Collider* c : dirty_) {
        c->queryDirty_ = false;
        if (!c->shapeCurrent()) c->refreshShape();
        file(*c);
    }
    dirty_.clear();
}

// Files the collider, with its layer, under the cells its current box covers (nothing to do if
// they are the ones it is filed under already).
void QueryIndex::file(Collider& c) const {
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

void QueryIndex::unfile(Collider& c) const {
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
// its shape current. The layer is tested first: most colliders stop there.
template <class Fn>
void QueryIndex::forEachSlot(LayerMask mask, bool hitTriggers, Fn&& fn) const {
    for (Collider* c : slots_) {
        if (!c || !mask.contains(c->gameObject().layer()) || (c->isTrigger && !hitTriggers)) continue;
        if (!c->shapeCurrent()) c->refreshShape();
        if (!fn(c)) return;
    }
}

// The same for the colliders whose boxes may meet the box from `lo` to `hi`: those of the mask's
// layers filed in the cells it covers and the large ones (the large first: floors end most
// ground checks at once).
template <QueryIndex::Order order, class Fn>
void QueryIndex::forEachIn(const Vec3& lo, const Vec3& hi, LayerMask mask, bool hitTriggers, Fn&& fn) const {
    CellRange r;
    if (!on_ || !cellsOf(lo, hi, r) || r.cells() > MaxQueryCells) {
        forEachSlot(mask, hitTriggers, fn);  // the grid is not read: what waits to be filed waits on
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

template <QueryIndex::Order order, class Fn>
void QueryIndex::forEachOverlap(const Shape& s, LayerMask mask, bool hitTriggers, Fn&& fn) const {
    const Bounds qb = s.bounds();
    forEachIn<order>(qb.center - qb.extents, qb.center + qb.extents, mask, hitTriggers, [&](Collider* c) {
        if (!c->bounds_.intersects(qb) || !geom::touching(s, c->shape_)) return true;
        return fn(c);
    });
}

int QueryIndex::overlap(const Shape& s, LayerMask mask, bool hitTriggers, std::vector<Collider*>& out) const {
    out.clear();
    forEachOverlap<Order::Slots>(s, mask, hitTriggers, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return static_cast<int>(out.size());
}

bool QueryIndex::check(const Shape& s, LayerMask mask, bool hitTriggers) const {
    bool any = false;
    forEachOverlap<Order::Any>(s, mask, hitTriggers, [&](Collider*) { return !(any = true); });
    return any;
}

bool QueryIndex::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                         RaycastHit* hit, bool hitTriggers) const {
    const float len = glm::length(direction);
    if (len <= 0.0f || !(maxDistance >= 0.0f)) return false;
    const Vec3 dir = direction / len;
    float best = maxDistance;
    Vec3 bestNormal{0.0f};
    Collider* bestCollider = nullptr;
    const Vec3 end = origin + dir * maxDistance;
    forEachIn<Order::Any>(glm::min(origin, end), glm::max(origin, end), mask, hitTriggers, [&](Collider* c) {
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
