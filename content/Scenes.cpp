#include "content/Scenes.h"

#include "game/core/GameController.h"
#include "game/core/Timeline.h"

namespace yb::content {

namespace {

// Opens the menu once the hub has loaded the progress.
class StartupFlow : public eng::Component {
public:
    void start() override {
        GameController::Instance(world());
        startRoutine(openMenu());
    }

private:
    eng::Routine openMenu() {
        co_await eng::nextFrame();
        world().scenes().loadScene("MainMenuNew");
    }
};

void buildStartup(eng::World& world) { world.createObject("StartUp")->addComponent<StartupFlow>(); }

void buildMainMenu(eng::World& world) { world.createObject("MainMenu"); }

}  // namespace

void registerScenes(eng::World& world) {
    auto& scenes = world.scenes();
    scenes.registerScene("Startup", buildStartup);
    scenes.registerScene("MainMenuNew", buildMainMenu);
    scenes.registerAlias("MainMenu", "MainMenuNew");
    scenes.addSceneLoadedListener([&world](const eng::Scene& s, eng::LoadSceneMode mode) {
        Timeline::of(world).add(std::string(mode == eng::LoadSceneMode::Additive ? "scene added: " : "scene loaded: ") + s.name);
    });
}

}  // namespace yb::content
