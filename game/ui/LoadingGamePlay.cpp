#include "game/ui/LoadingGamePlay.h"

#include "engine/core/World.h"

namespace yb {

void LoadingGamePlay::registerCalls() {
    bind("LoadScene", &LoadingGamePlay::LoadScene);
    bind("LoadNextScene", &LoadingGamePlay::LoadNextScene);
}

void LoadingGamePlay::LoadScene() {
    // The menu's screen switcher is whichever component answers "setScreen"; a scene without
    // one (a bare test scene) just loads the fight.
    const eng::NameId setScreen = world().intern("setScreen");
    for (eng::Component* c : world().findObjectsOfType<eng::Component>()) {
        if (!c->hasCall(setScreen)) continue;
        c->call(setScreen, eng::CallArg(GameplayLoadingScreen));
        break;
    }
    LoadNextScene();
}

void LoadingGamePlay::LoadNextScene() { world().scenes().loadScene(GameScene); }

}  // namespace yb
