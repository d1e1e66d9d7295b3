/*
 * Resolves names and aliases to registered builders, and queues loads and unloads until the World
 * calls processPending() late in the frame. A load is checked and turned into a build index when
 * asked for; an unload keeps its name and is looked up when it runs. processPending() takes old
 * objects down first, then runs the builder, wakes what it made and tells the listeners. Between
 * passes loaded_ holds at least one scene, which activeScene() relies on for its fallback.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

SceneManager::SceneManager(World& world) : world_(world) {
    // Objects made before any scene load live in an unnamed scene, as in an empty project.
    loaded_.push_back({nextId_++, "", -1, true});
    // The first id is 2, because 1 is DontDestroyOnLoadId and 0 stands for no particular scene.
    activeId_ = loaded_.back().id;
}

int SceneManager::registerScene(std::string name, SceneBuilder builder) {
    builds_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(builds_.size()) - 1;
}

void SceneManager::registerAlias(std::string alias, std::string_view target) {
    aliases_.emplace_back(std::move(alias), std::string(target));
}

// A registered name wins over an alias. An alias is followed one step, so its target must itself
// be a registered name. The pointer is into builds_ and holds only until the next registerScene().
const SceneManager::Build* SceneManager::findBuild(std::string_view name) const {
    for (auto& b : builds_)
        if (b.name == name) return &b;
    for (auto& [alias, target] : aliases_)
        if (alias == name)
            for (auto& b : builds_)
                if (b.name == target) return &b;
    return nullptr;
}

bool SceneManager::hasScene(std::string_view name) const { return findBuild(name) != nullptr; }

int SceneManager::buildIndexOf(std::string_view name) const {
    const Build* b = findBuild(name);
    return b ? static_cast<int>(b - builds_.data()) : -1;
}

bool SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    int index = buildIndexOf(name);
    if (index < 0) {
        world_.log().error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    return loadScene(index, mode);
}

bool SceneManager::loadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(builds_.size())) {
        world_.log().error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return false;
    }
    pending_.push_back({buildIndex, mode, false, {}});
    return true;
}

void SceneManager::unloadScene(std::string_view name) { pending_.push_back({-1, LoadSceneMode::Additive, true, std::string(name)}); }

const Scene& SceneManager::activeScene() const {
    for (auto& s : loaded_)
        if (s.id == activeId_) return s;
    return loaded_.front();
}

bool SceneManager::setActiveScene(std::string_view name) {
    for (auto& s : loaded_)
        if (s.name == name) {
            activeId_ = s.id;
            return true;
        }
    return false;
}

const Scene* SceneManager::getSceneByName(std::string_view name) const {
    for (auto& s : loaded_)
        if (s.name == name) return &s;
    return nullptr;
}

Scene* SceneManager::findLoaded(uint32_t id) {
    for (auto& s : loaded_)
        if (s.id == id) return &s;
    return nullptr;
}

int SceneManager::addSceneLoadedListener(LoadedListener l) {
    listeners_.emplace_back(nextListener_, std::move(l));
    return nextListener_++;
}

void SceneManager::removeSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void SceneManager::processPending() {
    // A builder or listener may queue further loads; they run in the same pass, boundedly.
    for (int round = 0; round < 16 && !pending_.empty(); ++round) {
        // Requests made while this batch runs land in the emptied pending_, not in the vector
        // being walked. What is still queued after 16 rounds waits for the next pass.
        std::vector<Pending> work;
        std::swap(work, pending_);
        for (const Pending& p : work) {
            if (p.unload) {
                auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.name == p.unloadName; });
                if (it == loaded_.end()) continue;
                uint32_t id = it->id;
                // The objects go while their scene is still listed, so callbacks can still look it
                // up.
                world_.destroyScene(id);
                std::erase_if(loaded_, [id](const Scene& s) { return s.id == id; });
                if (loaded_.empty()) loaded_.push_back({nextId_++, "", -1, true});
                if (activeId_ == id) activeId_ = loaded_.front().id;
                continue;
            }
            if (p.mode == LoadSceneMode::Single) {
                world_.destroyScene(0);
                loaded_.clear();
            }
            // A load is one step for the store: what its objects write as they wake is one commit.
            PrefsBatch prefsBatch(world_.prefs());
            const Build& b = builds_[static_cast<size_t>(p.buildIndex)];
            loaded_.push_back({nextId_++, b.name, p.buildIndex, true});
            Scene scene = loaded_.back();
            if (p.mode == LoadSceneMode::Single) activeId_ = scene.id;
            // Objects the builder creates join this scene even when an additive load leaves
            // another one active. The id is cleared before the batch closes, so what awake()
            // creates goes to the active scene.
            world_.buildSceneId_ = scene.id;
            {
                World::BuildBatch batch(world_);
                if (b.builder) b.builder(world_);
                world_.buildSceneId_ = 0;
            }
            for (size_t i = 0; i < listeners_.size(); ++i) {
                // Copied because the listener may add or remove listeners, which can move or free
                // the stored function while it runs.
                auto fn = listeners_[i].second;
                fn(scene, p.mode);
            }
        }
    }
}

}  // namespace eng
