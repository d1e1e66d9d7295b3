#pragma once
// World: one run of the application. It owns the clock, the scenes and their objects, the
// random generator, the log, the preferences, the resources, the engine systems and every
// piece of process-wide game state (reached through state<T>(), never through statics).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Calls.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstancePools.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/ScheduledCalls.h"
#include "engine/core/Time.h"
#include "engine/services/Application.h"
#include "engine/services/DateTime.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"

namespace eng {

// An engine system (input, physics, animation, audio, UI) plugged into the frame order.
class System {
public:
    virtual ~System() = default;
    // A system overrides the hooks it needs; one it leaves alone is not called again after
    // the first time.
    virtual void frameStart() { skips_ |= SkipFrameStart; }        // 1. sample input
    virtual void physicsStep(float /*dt*/) { skips_ |= SkipStep; }  // 2. after fixedUpdate: integrate, triggers
    virtual void afterUpdates() { skips_ |= SkipAfterUpdates; }    // 4. after lateUpdate
    virtual void frameEnd() { skips_ |= SkipFrameEnd; }            // 5. before deferred destruction

private:
    friend class World;
    enum : uint8_t { SkipFrameStart = 1, SkipStep = 2, SkipAfterUpdates = 4, SkipFrameEnd = 8 };
    uint8_t skips_ = 0;
};

// Told the tag of each transform that carries one (Transform::setWatchTag) whenever that
// transform's world pose goes stale or its object's layer changes; the physics keeps its
// query index current this way.
class ObjectWatcher {
public:
    virtual void watchedChanged(int32_t tag) = 0;

protected:
    ~ObjectWatcher() = default;
};

struct WorldOptions {
    uint64_t seed = 1;
    bool captureLog = false;
    bool echoLog = false;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Frame -------------------------------------------------------------------------------------
    // One frame of `realDt` real seconds, in the frame order written out in World.cpp.
    void tick(float realDt);
    void runFrames(int frames, float realDt = 1.0f / 60.0f);
    void runSeconds(float seconds, float realDt = 1.0f / 60.0f);
    Time& time() { return time_; }
    const Time& time() const { return time_; }

    // --- Objects -----------------------------------------------------------------------------------
    // New objects join the active scene (or the scene being built) at the root, or under parent.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame (or `delay` seconds of game time later).
    void destroy(GameObject* go, float delay = 0.0f);
    void destroy(Component* c, float delay = 0.0f);
    void dontDestroyOnLoad(GameObject* go);
    GameObject* find(std::string_view name) const;  // active objects; "a/b" finds child b of root a
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // Queries by type keep one list per type asked for, updated as components come and go, so
    // a query walks only the components of that type (in creation order) instead of all of them.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& [c, cast] : typeQuery<T>().found)
            if (visible(*c, includeInactive)) return static_cast<T*>(cast);
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        findObjectsOfType(out, includeInactive);
        return out;
    }
    // The same into a buffer the caller keeps, so a query made every frame allocates nothing.
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        forEachObjectOfType<T>([&out](T* t) { out.push_back(t); }, includeInactive);
    }
    // Calls f(T*) for each one in creation order; f must not create or destroy components.
    template <class T, class F>
    void forEachObjectOfType(F&& f, bool includeInactive = false) const {
        const auto& found = typeQuery<T>().found;
        for (size_t i = 0; i < found.size(); ++i)
            if (visible(*found[i].first, includeInactive)) f(static_cast<T*>(found[i].second));
    }
    size_t objectCount() const { return objects_.size(); }
    size_t componentCount() const { return components_.size(); }
    Object* resolve(ObjectHandle h) const { return slots_.resolve(h); }

    // While a batch is open, awake/onEnable of new objects wait until the outermost batch
    // closes, so builders can set fields first (scene loads and templates use one).
    class BuildBatch {
    public:
        explicit BuildBatch(World& w);
        ~BuildBatch();
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;
    private:
        World& w_;
    };

    // --- Calls by name -------------------------------------------------------------------------------
    NameId intern(std::string_view name);
    NameId lookupName(std::string_view name) const;  // 0 when never interned
    const std::string& nameOf(NameId id) const;

    // --- Services ----------------------------------------------------------------------------------
    SceneManager& scenes() { return *scenes_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    PlayerPrefs& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<PlayerPrefs> p) { prefs_ = std::move(p); }
    Resources& resources() { return *resources_; }
    Clock& clock() { return clock_; }
    Application& app() { return app_; }

    void addSystem(System* s);
    void removeSystem(System* s);
    // One watcher per World (null: none).
    void setObjectWatcher(ObjectWatcher* w) { objectWatcher_ = w; }
    void noteWatchedChange(int32_t tag) {
        if (objectWatcher_) objectWatcher_->watchedChanged(tag);
    }

    // Process-wide state of type T, created on first use (with World& when T takes one).
    template <class T>
    T& state() {
        if (T* found = findState<T>()) return *found;
        const size_t index = stateIndex<T>();
        // Made first: its constructor may ask for other state, which then comes before it.
        auto holder = std::make_unique<StateHolder<T>>(*this);
        T& ref = holder->value;
        if (states_.size() <= index) states_.resize(index + 1);
        states_[index] = std::move(holder);
        stateOrder_.push_back(index);
        return ref;
    }
    template <class T>
    T* findState() {
        const size_t index = stateIndex<T>();
        if (index >= states_.size() || !states_[index]) return nullptr;
        return &static_cast<StateHolder<T>*>(states_[index].get())->value;
    }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Resources;
    friend class InstancePools;
    friend class RoutineScheduler;
    friend class ScheduledCalls;

    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    struct StateBase {
        virtual ~StateBase() = default;
    };
    // Each state type, and each queried component type, is numbered on its first use in the
    // process, the same number in every World: it is then one look into a table, where a map
    // would hash and a list would be searched on every call. Kind keeps separate counts.
    template <class Kind>
    static size_t nextNumber() {
        static std::atomic<size_t> next{0};
        return next++;
    }
    template <class Kind, class T>
    static size_t numbered() {
        static const size_t number = nextNumber<Kind>();
        return number;
    }
    template <class T>
    static size_t stateIndex() { return numbered<StateBase, T>(); }
    template <class T>
    struct StateHolder : StateBase {
        template <class W>
        static T make(W& w) {
            if constexpr (std::is_constructible_v<T, W&>) return T(w);
            else return T();
        }
        explicit StateHolder(World& w) : value(make(w)) {}
        T value;
    };
    struct DelayedDestroy {
        Object* target;
        ObjectHandle handle;
        double due;
    };

    // The live components of one type, each with its pointer cast to that type.
    struct TypeQuery {
        const std::type_info* type;
        size_t number;  // the queried type's number, the same in every World
        void* (*cast)(Component*);
        std::vector<std::pair<Component*, void*>> found;
    };
    template <class T>
    static void* castTo(Component* c) {
        return dynamic_cast<T*>(c);
    }
    const TypeQuery& typeQuery(size_t number, const std::type_info& type, void* (*cast)(Component*)) const;
    // The query of type T, found by the type's number (the same in every World) rather than by
    // a search through the queries.
    template <class T>
    const TypeQuery& typeQuery() const {
        const size_t type = numbered<TypeQuery, T>();
        if (type < queryByType_.size() && queryByType_[type]) return *queryByType_[type];
        const TypeQuery& q = typeQuery(type, typeid(T), &castTo<T>);
        if (queryByType_.size() <= type) queryByType_.resize(type + 1);
        queryByType_[type] = &q;
        return q;
    }
    void addToTypeQueries(Component& c);
    // Inline for the usual case of a concrete type already cast for that query: a new query
    // asks it of every component.
    ptrdiff_t castOffset(Component& c, const TypeQuery& q) const {
        if (c.typeOffsets_ && q.number < c.typeOffsets_->size()) {
            const ptrdiff_t known = (*c.typeOffsets_)[q.number];
            if (known != NotCastYet) return known;
        }
        return castOffsetFirstTime(c, q);
    }
    ptrdiff_t castOffsetFirstTime(Component& c, const TypeQuery& q) const;
    static constexpr ptrdiff_t NotCastable = PTRDIFF_MIN;
    static constexpr ptrdiff_t NotCastYet = PTRDIFF_MIN + 1;
    void forgetInTypeQueries(const Component* c);
    void pruneTypeQueries();

    ObjectHandle allocSlot(Object* o);
    void freeSlot(ObjectHandle h);
    bool visible(const Component& c, bool includeInactive) const;

    // Lifecycle plumbing used by GameObject and Component.
    void attachComponent(GameObject& go, Component& c);
    void activateComponent(Component& c);    // awake (once) + onEnable when due
    void deactivateComponent(Component& c);  // onDisable when due, stops routines
    // Brings the cached active-in-hierarchy flags of go's subtree up to date, calling
    // onEnable parent-first or onDisable children-first where they change.
    void refreshActive(GameObject& go, bool parentActive);
    void onReparented(GameObject& go);
    void setSceneOfTree(Transform& t, uint32_t sceneId);
    void setParkedOfTree(Transform& t, bool parked);
    void flushPendingAwake();
    // The per-frame lists change only between passes: a changed component waits here until then.
    void queueListChange(Component& c) {
        if (c.listQueued_) return;
        c.listQueued_ = true;
        listChanges_.push_back(&c);
    }
    void applyListChanges();
    void forgetInLists(Component* c);
    void queueStart(Component& c);  // start() at the next start pass, once active and enabled
    void runStarts();

    // Destruction.
    void requestDestroy(Object* o, float delay);
    void processDestroys();
    void destroyNow(GameObject& go);
    void destroyComponentNow(Component& c);
    void destroyScene(uint32_t sceneId);  // every root of that scene (0: every non-survivor)

    void gatherTree(GameObject& root, std::vector<GameObject*>& tree);  // parents first
    uint32_t creationSceneId() const;

    WorldOptions options_;
    Time time_;
    Log log_;
    Random random_;
    Clock clock_;
    Application app_;
    std::unique_ptr<PlayerPrefs> prefs_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneManager> scenes_;

    SlotTable slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    mutable std::vector<std::unique_ptr<TypeQuery>> typeQueries_;  // boxed: references outlive growth
    mutable std::vector<const TypeQuery*> queryByType_;             // by type number; null: not asked yet
    std::vector<std::pair<Component*, ObjectHandle>> pendingAwake_;
    std::vector<std::pair<Component*, ObjectHandle>> pendingStart_;
    std::vector<Component*> updateList_, fixedList_, lateList_;  // in creation order
    std::vector<Component*> listChanges_;
    uint64_t nextOrder_ = 0;
    int batchDepth_ = 0;
    uint32_t buildSceneId_ = 0;

    RoutineScheduler routines_;
    ScheduledCalls invocations_;
    InstancePools pools_;
    std::vector<std::pair<Object*, ObjectHandle>> destroyQueue_, destroyScratch_;
    std::vector<std::pair<Component*, ObjectHandle>> startScratch_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<GameObject*> destroyTree_;
    std::vector<Transform*> destroyStack_;
    std::vector<System*> systems_;
    ObjectWatcher* objectWatcher_ = nullptr;

    std::unordered_map<std::string, NameId, StringHash, std::equal_to<>> nameIds_;
    std::vector<std::string> names_;

    std::vector<std::unique_ptr<StateBase>> states_;  // by state index; empty where not made
    std::vector<size_t> stateOrder_;                 // the indices in order of creation
    bool tearingDown_ = false;
    bool unloading_ = false;  // a scene is being destroyed: pooled instances go for real
};

}  // namespace eng
