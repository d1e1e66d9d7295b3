#pragma once
// Transform: position, rotation and scale of a GameObject, relative to its parent. The world
// pose is worked out on demand and kept until this transform or one of its ancestors changes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    GameObject& gameObject() const { return *owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        if (localPosition_ == p) return;  // the same pose: nothing below needs recomputing
        localPosition_ = p;
        changed();
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        if (localRotation_ == q) return;  // the same pose: nothing below needs recomputing
        localRotation_ = q;
        changed();
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        if (localScale_ == s) return;  // the same pose: nothing below needs recomputing
        localScale_ = s;
        changed();
    }
    Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(math::euler(e.x, e.y, e.z)); }

    Vec3 position() const {
        if (stale_) refresh();
        return worldPosition_;
    }
    void setPosition(const Vec3& p);
    Quat rotation() const {
        if (stale_) refresh();
        return worldRotation_;
    }
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(math::euler(e.x, e.y, e.z)); }
    Vec3 lossyScale() const {
        if (stale_) refresh();
        return worldScale_;
    }
    // Goes up whenever the world pose may have changed, so caches of things derived from it
    // (collider shapes) know when to work them out again.
    uint32_t poseVersion() const { return poseVersion_; }
    // A tag the World's object watcher gives this transform (-1: none): the watcher is told it
    // whenever the world pose goes stale or the object's layer changes.
    int32_t watchTag() const { return watchTag_; }
    void setWatchTag(int32_t tag) { watchTag_ = tag; }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    void rotate(const Vec3& eulerDeg) { setLocalRotation(localRotation_ * math::euler(eulerDeg.x, eulerDeg.y, eulerDeg.z)); }
    void lookAt(const Vec3& target) { setRotation(math::lookRotation(target - position())); }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position and rotation are kept.
    void setParent(Transform* p, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* child(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by name or by a path of names joined with '/'.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& other) const;
    void setAsLastSibling();
    void setAsFirstSibling();
    int siblingIndex() const;

private:
    friend class World;
    friend class InstancePools;
    // The local pose or the parent changed: this subtree's world poses are stale. A stale
    // transform always has stale descendants, so the walk stops at one already stale.
    void changed();
    void refresh() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    mutable Vec3 worldPosition_{0.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 worldScale_{1.0f};
    mutable bool stale_ = false;
    uint32_t poseVersion_ = 0;
    int32_t watchTag_ = -1;
};

}  // namespace eng
