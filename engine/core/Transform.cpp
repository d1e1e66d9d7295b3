/*
 * Keeps a tree of local poses and derives world poses from them. A write marks the subtree stale
 * through changed(); the next read of a world value calls refresh(), which brings stale ancestors
 * up to date first. World setters convert their value into the parent's space and store it as a
 * local one.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

// poseVersion_ rises once per turn from fresh to stale, so several writes with no read between
// them count as one.
void Transform::changed() {
    if (stale_) return;
    stale_ = true;
    ++poseVersion_;
    if (watchTag_ >= 0) owner_->world().noteWatchedChange(watchTag_);
    for (Transform* c : children_) c->changed();
}

// Parent first, with the same arithmetic as composing the poses by hand each time.
void Transform::refresh() const {
    if (parent_) {
        const Transform& p = *parent_;
        if (p.stale_) p.refresh();
        // With a parent at x 10, scale 2 and no rotation, local x 3 gives 10 + 2 * 3 = 16.
        worldPosition_ = p.worldPosition_ + p.worldRotation_ * (p.worldScale_ * localPosition_);
        worldRotation_ = p.worldRotation_ * localRotation_;
        worldScale_ = p.worldScale_ * localScale_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ = false;
}

void Transform::setPosition(const Vec3& p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

void Transform::setRotation(const Quat& q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

Vec3 Transform::transformPoint(const Vec3& local) const { return position() + rotation() * (lossyScale() * local); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    Vec3 s = lossyScale();
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    Vec3 d = glm::inverse(rotation()) * (world - position());
    return {d.x / safe(s.x), d.y / safe(s.y), d.z / safe(s.z)};
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && (p == this || p->isChildOf(*this))) return;
    // Read before the links change, while the pose still comes from the old parent.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = p;
    if (p) p->children_.push_back(this);
    changed();
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = p ? p->lossyScale() : Vec3(1.0f);
        auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
        // Needs no changed() of its own, as the call above already marked this transform stale.
        // World scale 6 under a parent of scale 2 gives 3; a zero parent scale divides by 1.
        localScale_ = {scale.x / safe(ps.x), scale.y / safe(ps.y), scale.z / safe(ps.z)};
    }
    // Comes last because it can run onEnable or onDisable, which then see the finished pose.
    owner_->world().onReparented(*owner_);
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Only direct children are compared and the first match is final: with two children named
        // A, a B under the second is not found by A/B.
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::setAsLastSibling() {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    v.push_back(this);
}

void Transform::setAsFirstSibling() {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    v.insert(v.begin(), this);
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

}  // namespace eng
