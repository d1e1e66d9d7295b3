#include "content/Scenes.h"

#include "content/ArenaYard.h"
#include "content/GameScene.h"
#include "content/StartupScene.h"
#include "game/core/Timeline.h"

namespace yb::content {

namespace {

// The menu scenes are plain for now: the start-up flow and the level-end buttons open them.
void buildMainMenu(eng::World& world) { world.createObject("MainMenu"); }
void buildStore(eng::World& world) { world.createObject("Store"); }

}  // namespace

void registerScenes(eng::World& world) {
    auto& scenes = world.scenes();
    scenes.registerScene("Startup", buildStartupScene);
    scenes.registerScene("MainMenuNew", buildMainMenu);
    scenes.registerAlias("MainMenu", "MainMenuNew");
    scenes.registerScene("Game", buildGameScene);
    scenes.registerScene("Arena_Yard", buildArenaYard);
    scenes.registerScene("Store", buildStore);
    registerFightTemplates(world);
    scenes.addSceneLoadedListener([&world](const eng::Scene& s, eng::LoadSceneMode mode) {
        Timeline::of(world).add(std::string(mode == eng::LoadSceneMode::Additive ? "scene added: " : "scene loaded: ") + s.name);
    });
}

}  // namespace yb::content
