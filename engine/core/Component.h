#pragma once
// Component: behaviour attached to a GameObject. The World calls the lifecycle operations at
// fixed moments; each says below when it fires and in which order.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Calls.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // Calls onEnable/onDisable when the component's effective state changes.
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // --- Lifecycle -----------------------------------------------------------------------------
    // Inside every callback below the component may destroy objects and components (that waits
    // for the end of the frame, or for the delay given), create objects and add components (they
    // join the per-frame lists at the next pass), start routines while its object is active,
    // schedule calls and ask for a scene load (loads run at the end of the frame). What each one
    // adds to that, or takes away, is said with it.
    //
    // awake: once, when the object is first active (for objects built by a scene or template,
    //   after the whole tree is built and its fields set). Parents before children. Other
    //   objects of the same build may not be awake yet: look them up here, use them in start.
    virtual void awake() {}
    // onEnable: right after awake, and whenever the component or its object becomes active again;
    //   parents before children. A recycled instance comes back through here: set its state afresh.
    virtual void onEnable() {}
    // start: once, before the first fixedUpdate or update, only while active and enabled. Every
    //   object built with this one is awake by now.
    virtual void start() {}
    // update: every frame while active and enabled. Components that do not override it cost
    // nothing after their first frame.
    virtual void update() { skip_ |= SkipUpdate; }
    // fixedUpdate: every physics step (0 or more per frame) while active and enabled, before the
    //   physics moves the bodies; deltaTime() reads the fixed step here.
    virtual void fixedUpdate() { skip_ |= SkipFixed; }
    // lateUpdate: every frame after all updates, scheduled calls and routines.
    virtual void lateUpdate() { skip_ |= SkipLate; }
    // onDisable: when the component or its object stops being active (children before parents),
    //   and before onDestroy. Routines of a deactivated object stop, and none can start here.
    virtual void onDisable() {}
    // onDestroy: once, at the end of the frame in which destruction was asked for, after
    //   onDisable. Routines cannot start; add no component to an object that is going.
    virtual void onDestroy() {}
    // onTriggerEnter / onTriggerExit: during a physics step, when a collider starts / stops
    //   overlapping a trigger; called on both objects, in slot order. A collider disabled or
    //   destroyed here gets no further events this step; one moved here counts at the next step.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // --- Calls by name ---------------------------------------------------------------------------
    // Runs the operation bound under `name` on this component; false when it has none.
    bool call(NameId name, const CallArg& arg = {});
    bool call(std::string_view name, const CallArg& arg = {});
    bool hasCall(NameId name) const;
    void sendMessage(std::string_view name, const CallArg& arg = {}) const;

    // Scheduled calls use scaled game time and run after the frame's updates.
    void invoke(std::string_view name, float delay);
    void invokeRepeating(std::string_view name, float first, float every);
    void cancelInvoke();
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // --- Routines ----------------------------------------------------------------------------------
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Shortcuts to the object's components.
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

protected:
    // Bind the operations other code may call by name (messages, scheduled calls, animation
    // events). Called once, when the component is attached, before awake.
    virtual void registerCalls() {}
    void bind(std::string_view name, std::function<void(const CallArg&)> fn);
    template <class C>
    void bind(std::string_view name, void (C::*fn)()) {
        C* self = static_cast<C*>(this);
        bind(name, [self, fn](const CallArg&) { (self->*fn)(); });
    }
    template <class C>
    void bind(std::string_view name, void (C::*fn)(const CallArg&)) {
        C* self = static_cast<C*>(this);
        bind(name, [self, fn](const CallArg& a) { (self->*fn)(a); });
    }
    template <class C>
    void bindInt(std::string_view name, void (C::*fn)(int)) {
        C* self = static_cast<C*>(this);
        bind(name, [self, fn](const CallArg& a) { (self->*fn)(a.i); });
    }
    template <class C>
    void bindFloat(std::string_view name, void (C::*fn)(float)) {
        C* self = static_cast<C*>(this);
        bind(name, [self, fn](const CallArg& a) { (self->*fn)(a.f); });
    }
    template <class C>
    void bindString(std::string_view name, void (C::*fn)(const std::string&)) {
        C* self = static_cast<C*>(this);
        bind(name, [self, fn](const CallArg& a) { (self->*fn)(a.s); });
    }

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class InstancePools;
    enum : uint8_t { SkipUpdate = 1, SkipFixed = 2, SkipLate = 4 };

    // What every frame's passes read comes first, next to the object's own header.
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;    // waiting in the World's start list
    bool enabledCalled_ = false;  // onEnable delivered and onDisable not yet
    bool destroyedCalled_ = false;
    bool listQueued_ = false;  // waiting for the World to place it in its per-frame lists
    uint8_t skip_ = 0;
    uint64_t order_ = 0;  // creation order in its World: the order of the per-frame lists
    std::vector<ptrdiff_t>* typeOffsets_ = nullptr;  // its concrete type's offsets to queried types
    std::vector<CallBinding> calls_;
};

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
inline bool Component::isActiveAndEnabled() const { return enabled_ && awoken_ && owner_->activeInHierarchy(); }
template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return owner_->getComponentInParent<T>(); }
}  // namespace eng
