#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace eng {

namespace {
constexpr size_t FrameListRoom = 64;
}

World::World(WorldOptions options)
    : options_(options), random_(options.seed), routines_(*this), invocations_(*this), pools_(*this) {
    log_.setCapture(options.captureLog);
    log_.setEcho(options.echoLog);
    prefs_ = std::make_unique<MemoryPrefs>();
    resources_ = std::make_unique<Resources>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    slots_.slots.push_back({});  // index 0 is the null handle
    names_.emplace_back();
    // Room for a busy fight's frame from the start, so its peaks do not grow them mid-fight.
    destroyQueue_.reserve(FrameListRoom);
    destroyScratch_.reserve(FrameListRoom);
    destroyTree_.reserve(FrameListRoom);
    destroyStack_.reserve(FrameListRoom);
}

World::~World() {
    tearingDown_ = true;
    for (auto& go : objects_)
        if (!go->transform_.parent_ && !go->destroying_) requestDestroy(go.get(), 0.0f);
    processDestroys();
    routines_.destroyAll();
    // Game state goes last and newest first: components may still reach it in onDestroy.
    // reset() empties the slot before the state goes, so it is no longer found while it is destroyed.
    for (size_t n = stateOrder_.size(); n-- > 0;) states_[stateOrder_[n]].reset();
}

// ---- The frame ------------------------------------------------------------------------------------
// Everything the game does in a frame happens here, in this order.
void World::tick(float realDt) {
    time_.unscaledDeltaTime_ = realDt;
    time_.unscaledTime_ += realDt;
    time_.realtime_ += realDt;
    time_.deltaTime_ = std::min(realDt, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    // 1. Input is sampled.
    for (size_t i = 0; i < systems_.size(); ++i)  // a hook may add a system
        if (!(systems_[i]->skips_ & System::SkipFrameStart)) systems_[i]->frameStart();
    runStarts();

    // 2. Physics steps of fixedDeltaTime each, as many as the scaled time covers.
    // A listed component takes its calls while its onEnable stands: enabledCalled_ already says
    // it is enabled, awake and on an active object, without asking the object again.
    time_.fixedAccumulator_ += time_.deltaTime_;
    while (time_.fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime_ && time_.fixedDeltaTime_ > 0.0f) {
        time_.fixedAccumulator_ -= time_.fixedDeltaTime_;
        time_.fixedTime_ += time_.fixedDeltaTime_;
        time_.inFixedStep_ = true;
        if (!listChanges_.empty()) applyListChanges();
        for (size_t i = 0, n = fixedList_.size(); i < n; ++i) {
            Component* c = fixedList_[i];
            if (!c->started_ || c->destroying_ || !c->enabledCalled_) continue;
            c->fixedUpdate();
            if (c->skip_ & Component::SkipFixed) queueListChange(*c);
        }
        routines_.resume(WaitKind::PhysicsStep);
        for (size_t i = 0; i < systems_.size(); ++i)  // a hook may add a system
            if (!(systems_[i]->skips_ & System::SkipStep)) systems_[i]->physicsStep(time_.fixedDeltaTime_);
        time_.inFixedStep_ = false;
    }

    // 3. Updates, then the scheduled calls that are due, then routines waiting for time.
    runStarts();
    if (!listChanges_.empty()) applyListChanges();
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        Component* c = updateList_[i];
        if (!c->started_ || c->destroying_ || !c->enabledCalled_) continue;
        c->update();
        if (c->skip_ & Component::SkipUpdate) queueListChange(*c);
    }
    invocations_.run();
    routines_.resume(WaitKind::NextFrame);

    // 4. Late updates, then the work done after each frame's updates.
    if (!listChanges_.empty()) applyListChanges();
    for (size_t i = 0, n = lateList_.size(); i < n; ++i) {
        Component* c = lateList_[i];
        if (!c->started_ || c->destroying_ || !c->enabledCalled_) continue;
        c->lateUpdate();
        if (c->skip_ & Component::SkipLate) queueListChange(*c);
    }
    for (size_t i = 0; i < systems_.size(); ++i)  // a hook may add a system
        if (!(systems_[i]->skips_ & System::SkipAfterUpdates)) systems_[i]->afterUpdates();

    // 5. End of frame: its routines, deferred destruction, pending scene loads.
    routines_.resume(WaitKind::EndOfFrame);
    for (size_t i = 0; i < systems_.size(); ++i)  // a hook may add a system
        if (!(systems_[i]->skips_ & System::SkipFrameEnd)) systems_[i]->frameEnd();
    processDestroys();
    scenes_->processPending();
    routines_.dropFinished();
}

void World::runFrames(int frames, float realDt) {
    for (int i = 0; i < frames; ++i) tick(realDt);
}

void World::runSeconds(float seconds, float realDt) {
    int frames = static_cast<int>(seconds / realDt + 0.5f);
    runFrames(frames, realDt);
}

// ---- Slots and names --------------------------------------------------------------------------------
ObjectHandle World::allocSlot(Object* o) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.slots.size());
        slots_.slots.push_back({});
        // Room for every slot to be free at once, so that destroying never allocates.
        if (freeSlots_.capacity() < slots_.slots.capacity()) freeSlots_.reserve(slots_.slots.capacity());
    }
    slots_.slots[index].ptr = o;
    o->world_ = this;
    o->slotTable_ = &slots_;
    o->handle_ = {index, slots_.slots[index].version};
    return o->handle_;
}

void World::freeSlot(ObjectHandle h) {
    if (h.index == 0 || h.index >= slots_.slots.size() || slots_.slots[h.index].version != h.version) return;
    slots_.slots[h.index].ptr = nullptr;
    ++slots_.slots[h.index].version;
    freeSlots_.push_back(h.index);
}

NameId World::intern(std::string_view name) {
    if (name.empty()) return 0;
    if (auto it = nameIds_.find(name); it != nameIds_.end()) return it->second;
    NameId id = static_cast<NameId>(names_.size());
    names_.emplace_back(name);
    nameIds_.emplace(std::string(name), id);
    return id;
}

NameId World::lookupName(std::string_view name) const {
    auto it = nameIds_.find(name);
    return it == nameIds_.end() ? 0 : it->second;
}

const std::string& World::nameOf(NameId id) const { return id < names_.size() ? names_[id] : names_[0]; }

void World::addSystem(System* s) {
    if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}

void World::removeSystem(System* s) { std::erase(systems_, s); }

// ---- Objects -------------------------------------------------------------------------------------
uint32_t World::creationSceneId() const { return buildSceneId_ ? buildSceneId_ : scenes_->activeId_; }

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>();
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    allocSlot(raw);
    raw->sceneId_ = creationSceneId();
    objects_.push_back(std::move(go));
    if (parent) raw->transform_.setParent(&parent->transform_, false);
    return raw;
}

void World::dontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = &go->transform_.root()->gameObject();
    setSceneOfTree(root->transform_, SceneManager::DontDestroyOnLoadId);
}

bool World::visible(const Component& c, bool includeInactive) const {
    if (c.destroyedCalled_ || c.owner_->parked_) return false;
    return includeInactive || (c.owner_->activeInHierarchy_ && c.enabled_);
}

// ---- Queries by type -------------------------------------------------------------------------------
const World::TypeQuery& World::typeQuery(size_t number, const std::type_info& type, void* (*cast)(Component*)) const {
    for (const auto& q : typeQueries_)
        if (q->type == &type) return *q;
    typeQueries_.push_back(std::make_unique<TypeQuery>(TypeQuery{&type, number, cast, {}}));
    TypeQuery& q = *typeQueries_.back();
    for (Component* c : components_) {
        const ptrdiff_t offset = castOffset(*c, q);
        if (offset != NotCastable) q.found.emplace_back(c, reinterpret_cast<char*>(c) + offset);
    }
    return q;
}

// Components of one concrete type convert to a queried type at one fixed offset (there is no
// virtual inheritance among components), so each pair is cast once and remembered. The offsets
// depend on the types alone, so the Worlds of a thread share them (a benchmark or a sweep makes
// many Worlds, each asking the same casts); never taken apart, since a World may be taken down
// late in the thread's end.
namespace {
using CastTable = std::unordered_map<const std::type_info*, std::vector<ptrdiff_t>>;
CastTable& castTable() {
    thread_local CastTable* const table = new CastTable;
    return *table;
}
}  // namespace

ptrdiff_t World::castOffsetFirstTime(Component& c, const TypeQuery& q) const {
    if (!c.typeOffsets_) c.typeOffsets_ = &castTable()[&typeid(c)];  // map nodes stay put
    std::vector<ptrdiff_t>& offsets = *c.typeOffsets_;
    if (offsets.size() <= q.number) offsets.resize(q.number + 1, NotCastYet);
    if (offsets[q.number] != NotCastYet) return offsets[q.number];  // cast by an earlier World
    void* t = q.cast(&c);
    return offsets[q.number] = t ? static_cast<char*>(t) - reinterpret_cast<char*>(&c) : NotCastable;
}

void World::addToTypeQueries(Component& c) {
    if (typeQueries_.empty()) return;
    for (const auto& q : typeQueries_) {
        const ptrdiff_t offset = castOffset(c, *q);
        if (offset != NotCastable) q->found.emplace_back(&c, reinterpret_cast<char*>(&c) + offset);
    }
}

void World::forgetInTypeQueries(const Component* c) {
    for (auto& q : typeQueries_) std::erase_if(q->found, [c](const auto& e) { return e.first == c; });
}

// Drops the components whose slots were freed; they are still in memory when this runs.
void World::pruneTypeQueries() {
    for (auto& q : typeQueries_)
        std::erase_if(q->found, [this](const auto& e) { return resolve(e.first->handle_) != e.first; });
}

GameObject* World::find(std::string_view name) const {
    auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = name.substr(0, slash);
        for (auto& go : objects_) {
            if (go->transform_.parent_ || !go->activeInHierarchy_ || go->name_ != rootName) continue;
            if (Transform* t = go->transform_.find(name.substr(slash + 1)); t && t->owner_->activeInHierarchy_)
                return t->owner_;
        }
        return nullptr;
    }
    for (auto& go : objects_)
        if (go->activeInHierarchy_ && !go->destroying_ && go->name_ == name) return go.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& go : objects_)
        if (go->activeInHierarchy_ && !go->destroying_ && go->tag_ == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (go->activeInHierarchy_ && !go->destroying_ && go->tag_ == tag) out.push_back(go.get());
    return out;
}

// ---- Lifecycle -------------------------------------------------------------------------------------
World::BuildBatch::BuildBatch(World& w) : w_(w) { ++w_.batchDepth_; }
World::BuildBatch::~BuildBatch() {
    if (--w_.batchDepth_ == 0) w_.flushPendingAwake();
}

void World::attachComponent(GameObject& go, Component& c) {
    c.owner_ = &go;
    allocSlot(&c);
    components_.push_back(&c);
    c.order_ = nextOrder_++;
    addToTypeQueries(c);
    c.registerCalls();
    queueStart(c);
    if (batchDepth_ > 0) pendingAwake_.push_back({&c, c.handle_});
    else if (go.activeInHierarchy_) activateComponent(c);
}

void World::flushPendingAwake() {
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        auto [c, h] = pendingAwake_[i];
        if (resolve(h) != c || c->destroying_) continue;
        if (c->owner_->activeInHierarchy_) activateComponent(*c);
    }
    pendingAwake_.clear();
}

void World::activateComponent(Component& c) {
    if (batchDepth_ > 0) {
        pendingAwake_.push_back({&c, c.handle_});
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy_ && !c.destroyedCalled_) {
        c.enabledCalled_ = true;
        queueListChange(c);
        queueStart(c);
        c.onEnable();
    }
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.push_back({&c, c.handle_});
}

void World::deactivateComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    queueListChange(c);
    c.onDisable();
}

void World::refreshActive(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    auto& kids = go.transform_.children_;
    if (now) {
        for (size_t i = 0; i < go.components_.size(); ++i)
            if (go.activeInHierarchy_) activateComponent(*go.components_[i]);
        for (size_t i = 0; i < kids.size(); ++i) refreshActive(*kids[i]->owner_, go.activeInHierarchy_);
    } else {
        for (size_t i = 0; i < kids.size(); ++i) refreshActive(*kids[i]->owner_, false);
        for (size_t i = 0; i < go.components_.size(); ++i) {
            Component& c = *go.components_[i];
            deactivateComponent(c);
            routines_.stopAllOf(c);
        }
    }
}

// Object trees are shallow, so a plain recursion walks them without a buffer.
void World::setSceneOfTree(Transform& t, uint32_t sceneId) {
    t.owner_->sceneId_ = sceneId;
    for (Transform* c : t.children_) setSceneOfTree(*c, sceneId);
}

void World::setParkedOfTree(Transform& t, bool parked) {
    t.owner_->parked_ = parked;
    for (Transform* c : t.children_) setParkedOfTree(*c, parked);
}

void World::onReparented(GameObject& go) {
    Transform* p = go.transform_.parent_;
    if (p) setSceneOfTree(go.transform_, p->owner_->sceneId_);
    refreshActive(go, p ? p->owner_->activeInHierarchy_ : true);
}

void World::applyListChanges() {
    // Each changed component leaves the lists it no longer belongs to and joins, at its place in
    // creation order, those it now does: the same lists a walk over every component would give.
    const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    const auto place = [&](std::vector<Component*>& list, Component* c, bool wanted) {
        auto it = std::lower_bound(list.begin(), list.end(), c, byOrder);
        const bool there = it != list.end() && *it == c;
        if (wanted && !there) list.insert(it, c);
        else if (!wanted && there) list.erase(it);
    };
    for (Component* c : listChanges_) {
        c->listQueued_ = false;
        const bool live = !c->destroying_ && c->enabledCalled_;
        place(updateList_, c, live && !(c->skip_ & Component::SkipUpdate));
        place(fixedList_, c, live && !(c->skip_ & Component::SkipFixed));
        place(lateList_, c, live && !(c->skip_ & Component::SkipLate));
    }
    listChanges_.clear();
}

void World::forgetInLists(Component* c) {
    for (auto* list : {&updateList_, &fixedList_, &lateList_, &listChanges_}) std::erase(*list, c);
}

void World::runStarts() {
    if (pendingStart_.empty()) return;
    PrefsBatch prefsBatch(*prefs_);  // what the starts of one frame write is one commit
    startScratch_.clear();
    std::swap(startScratch_, pendingStart_);
    for (size_t i = 0; i < startScratch_.size(); ++i) {
        auto [c, h] = startScratch_[i];
        if (resolve(h) != c || c->destroying_ || c->started_) continue;
        c->startQueued_ = false;
        // Not active and enabled yet: its next onEnable queues it again.
        if (!c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
}

// ---- Destruction --------------------------------------------------------------------------------------
void World::destroy(GameObject* go, float delay) { requestDestroy(go, delay); }
void World::destroy(Component* c, float delay) { requestDestroy(c, delay); }

void World::requestDestroy(Object* o, float delay) {
    if (!o || o->destroying_) return;
    if (delay > 0.0f) {
        delayedDestroys_.push_back({o, o->handle_, time_.time_ + delay});
        return;
    }
    o->destroying_ = true;
    destroyQueue_.push_back({o, o->handle_});
}

void World::processDestroys() {
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_)
            if (time_.time_ + 1e-9 >= d.due && resolve(d.handle) == d.target) requestDestroy(d.target, 0.0f);
        std::erase_if(delayedDestroys_, [this](const DelayedDestroy& d) {
            return resolve(d.handle) != d.target || d.target->destroying_;
        });
    }
    bool removedAny = false;
    while (!destroyQueue_.empty()) {
        destroyScratch_.clear();
        std::swap(destroyScratch_, destroyQueue_);
        for (auto [o, h] : destroyScratch_) {
            if (resolve(h) != o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // A pooled instance is parked instead, except when its scene or the World goes.
                if (go->pool_ && !go->parked_ && !unloading_ && !tearingDown_ && pools_.park(*go)) continue;
                destroyNow(*go);
            } else {
                destroyComponentNow(*static_cast<Component*>(o));
            }
            removedAny = true;
        }
    }
    if (!removedAny) return;
    const auto gone = [this](Component* c) { return resolve(c->handle_) != c; };
    std::erase_if(components_, gone);
    for (auto* list : {&updateList_, &fixedList_, &lateList_, &listChanges_}) std::erase_if(*list, gone);
    pruneTypeQueries();
    std::erase_if(objects_, [this](const std::unique_ptr<GameObject>& g) { return resolve(g->handle_) != g.get(); });
}

void World::destroyNow(GameObject& go) {
    // Gather the subtree first: callbacks below may re-parent or create objects. The buffers
    // are the World's, borrowed for the call (a nested call would get fresh ones).
    std::vector<GameObject*> tree;
    tree.swap(destroyTree_);
    gatherTree(go, tree);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        g->destroying_ = true;
        for (auto& c : g->components_) {
            c->destroying_ = true;
            deactivateComponent(*c);
            routines_.stopAllOf(*c);
        }
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        for (size_t i = 0; i < (*it)->components_.size(); ++i) {
            Component& c = *(*it)->components_[i];
            if (c.destroyedCalled_) continue;
            c.destroyedCalled_ = true;
            if (c.awoken_) c.onDestroy();
        }
    if (Transform* p = go.transform_.parent_) std::erase(p->children_, &go.transform_);
    go.transform_.parent_ = nullptr;
    go.transform_.changed();
    for (GameObject* g : tree) {
        for (auto& c : g->components_) freeSlot(c->handle_);
        freeSlot(g->handle_);
        if (g->parked_ && g->pool_) std::erase(g->pool_->parked, g);  // its pool forgets it
    }
    destroyTree_.swap(tree);
}

// Parents before children, with the World's stack buffer.
void World::gatherTree(GameObject& root, std::vector<GameObject*>& tree) {
    std::vector<Transform*> stack;
    stack.swap(destroyStack_);
    tree.clear();
    stack.assign(1, &root.transform_);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(t->owner_);
        for (Transform* c : t->children_) stack.push_back(c);
    }
    destroyStack_.swap(stack);
}

void World::destroyComponentNow(Component& c) {
    c.destroying_ = true;
    deactivateComponent(c);
    routines_.stopAllOf(c);
    if (!c.destroyedCalled_) {
        c.destroyedCalled_ = true;
        if (c.awoken_) c.onDestroy();
    }
    freeSlot(c.handle_);
    std::erase(components_, &c);
    forgetInLists(&c);
    forgetInTypeQueries(&c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // deletes c
}

// Parked instances go with any scene: a pool never carries objects across a scene change.
void World::destroyScene(uint32_t sceneId) {
    const bool wasUnloading = std::exchange(unloading_, true);
    for (auto& go : objects_) {
        if (go->transform_.parent_ || go->destroying_) continue;
        bool match = sceneId ? go->sceneId_ == sceneId : go->sceneId_ != SceneManager::DontDestroyOnLoadId;
        if (match || go->parked_) requestDestroy(go.get(), 0.0f);
    }
    processDestroys();
    unloading_ = wasUnloading;
}

}  // namespace eng
