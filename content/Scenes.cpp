/*
 * Fills the world's scene table with one builder function per scene name, registers the templates
 * for fights and pop-ups, and logs each scene load on the timeline.
 */
#include "content/Scenes.h"

#include "content/ArenaYard.h"
#include "content/GameScene.h"
#include "content/economy/StoreScreen.h"
#include "content/MainMenuScene.h"
#include "content/StartupScene.h"
#include "content/menu/MenuScreens.h"
#include "game/core/Timeline.h"

namespace yb::content {

void registerScenes(eng::World& world) {
    auto& scenes = world.scenes();
    scenes.registerScene("Startup", buildStartupScene);
    scenes.registerScene("MainMenuNew", buildMainMenuScene);
    // Both names open the same scene, so callers may go on asking for "MainMenu".
    scenes.registerAlias("MainMenu", "MainMenuNew");
    scenes.registerScene("Game", buildGameScene);
    scenes.registerScene("Arena_Yard", buildArenaYard);
    scenes.registerScene("Store", buildStoreScene);
    registerFightTemplates(world);
    menu::registerPopUpTemplates(world);
    // The listener holds the world by reference, so it may run only while that world exists.
    scenes.addSceneLoadedListener([&world](const eng::Scene& s, eng::LoadSceneMode mode) {
        Timeline::of(world).add(std::string(mode == eng::LoadSceneMode::Additive ? "scene added: " : "scene loaded: ") + s.name);
    });
}

}  // namespace yb::content
