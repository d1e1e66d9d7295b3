#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

namespace {
constexpr size_t ComponentsRoom = 3;
}

GameObject::GameObject() : transform_(*this) {}
GameObject::~GameObject() = default;

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // Turning a tree on or off is one step for the store: what its components write is one commit.
    PrefsBatch prefsBatch(world().prefs());
    Transform* p = transform_.parent();
    world().refreshActive(*this, p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::setLayer(int l) {
    if (l == layer_) return;
    layer_ = l;
    if (transform_.watchTag() >= 0) world().noteWatchedChange(transform_.watchTag());
}

bool GameObject::survivesSceneChange() const { return sceneId_ == SceneManager::DontDestroyOnLoadId; }

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Most objects carry one to three components: room for three is the smallest heap block
    // anyway, and spares the growth steps.
    if (components_.capacity() == 0) components_.reserve(ComponentsRoom);
    components_.push_back(std::move(c));
    world().attachComponent(*this, ref);
}

bool GameObject::isGoingAway(const Component& c) { return c.destroyedCalled_; }

void GameObject::sendMessage(std::string_view name, const CallArg& arg) const {
    NameId id = world().lookupName(name);
    if (id) sendMessage(id, arg);
}

void GameObject::sendMessage(NameId name, const CallArg& arg) const {
    if (!activeInHierarchy_ || name == 0) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyedCalled_) c.call(name, arg);
    }
}

void GameObject::broadcastMessage(std::string_view name, const CallArg& arg) const {
    NameId id = world().lookupName(name);
    if (!id || !activeInHierarchy_) return;
    sendMessage(id, arg);
    for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i)->gameObject().broadcastMessage(name, arg);
}

}  // namespace eng
