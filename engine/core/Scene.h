#pragma once
// Scenes: builders registered by name and build position; loads happen at the end of the frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct Scene {
    uint32_t id = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
};

using SceneBuilder = std::function<void(World&)>;
enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    explicit SceneManager(World& world);

    // The build position is the order of registration, starting at 0.
    int registerScene(std::string name, SceneBuilder builder);
    // Another name for a registered scene ("MainMenu" for "MainMenuNew").
    void registerAlias(std::string alias, std::string_view target);
    bool hasScene(std::string_view name) const;
    int buildIndexOf(std::string_view name) const;
    int sceneCountInBuild() const { return static_cast<int>(builds_.size()); }

    // Queued until the end of the frame; false (and an error line) for an unknown scene.
    bool loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void unloadScene(std::string_view name);
    bool hasPendingLoads() const { return !pending_.empty(); }

    const Scene& activeScene() const;
    bool setActiveScene(std::string_view name);
    const Scene* getSceneByName(std::string_view name) const;  // loaded scenes only
    const std::vector<Scene>& loadedScenes() const { return loaded_; }
    static constexpr uint32_t DontDestroyOnLoadId = 1;

    // Called after each scene is built (with its objects awake).
    using LoadedListener = std::function<void(const Scene&, LoadSceneMode)>;
    int addSceneLoadedListener(LoadedListener l);
    void removeSceneLoadedListener(int id);

private:
    friend class World;
    struct Build {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        int buildIndex;
        LoadSceneMode mode;
        bool unload = false;
        std::string unloadName;
    };
    // Runs the queued loads; called by the World at the end of the frame.
    void processPending();
    Scene* findLoaded(uint32_t id);
    const Build* findBuild(std::string_view name) const;

    World& world_;
    std::vector<Build> builds_;
    std::vector<std::pair<std::string, std::string>> aliases_;
    std::vector<Scene> loaded_;
    std::vector<Pending> pending_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    uint32_t activeId_ = 0;
    uint32_t nextId_ = 2;
    int nextListener_ = 1;
};

}  // namespace eng
