#pragma once
// GameObject: a named node of a scene with a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Calls.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
struct ObjectPool;

class GameObject : public Object {
public:
    GameObject();
    ~GameObject() override;

    const std::string& name() const { return name_; }
    // Assigns into the name's storage, so renaming a recycled object allocates nothing.
    void setName(std::string_view n) { name_.assign(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs onEnable parent-first; deactivation runs onDisable children-first and
    // stops the routines of every component that goes inactive.
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    uint32_t sceneId() const { return sceneId_; }
    bool survivesSceneChange() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = as<T>(*c); t && !isGoingAway(*c)) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = as<T>(*c); t && !isGoingAway(*c)) out.push_back(t);
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        getComponents<T>(out);
        for (Transform* ch : transform_.children()) ch->gameObject().getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent() ? &g->transform_.parent()->gameObject() : nullptr)
            if (auto* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls `name` on every component of this object that bound it; no receiver required.
    void sendMessage(std::string_view name, const CallArg& arg = {}) const;
    void sendMessage(NameId name, const CallArg& arg = {}) const;
    // The same on this object and all its active descendants.
    void broadcastMessage(std::string_view name, const CallArg& arg = {}) const;

private:
    friend class World;
    friend class InstancePools;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    static bool isGoingAway(const Component& c);
    // A final component type is only ever itself: one comparison of types answers, where
    // dynamic_cast walks each component's chain of base classes.
    template <class T, class C>
    static T* as(C& c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<C, T>)
            return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroy_ = false;
    bool parked_ = false;           // in a pool, between destroy and the next instantiate
    ObjectPool* pool_ = nullptr;    // on the root of a pooled template's instance
    uint32_t sceneId_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

#include "engine/core/Component.h"
