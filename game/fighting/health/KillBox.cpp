#include "game/fighting/health/KillBox.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/fighting/scene/FightScene.h"
#include "game/fighting/screens/UIManager.h"
#include "game/fighting/scene/FightLevel.h"

namespace yb {

void KillBox::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& fallen = other.gameObject();
    const bool restart = (RestartOnPlayerKill && fallen.compareTag("Player")) ||
                         (RestartOnEnemyKill && fallen.compareTag("Enemy"));
    if (restart && !restarting_) {
        restarting_ = true;
        startRoutine(RestartScene());
    }
    world().destroy(&fallen);
}

// The fight is reloaded as a whole: when the arena was loaded on top of the fight scene (and
// made active), reloading only the arena would lose the fight's controller and screens.
eng::Routine KillBox::RestartScene() {
    if (UIManager* ui = UIManager::find(world()); ui && ui->UI_fader) {
        ui->UI_fader->Fade(FADE::FadeOut, RestartFadeSeconds, 0.0f);
        co_await eng::wait(RestartFadeSeconds);
    }
    std::string scene = world().scenes().activeScene().name;
    if (FightLevel* gsc = FightScene::controller(world()))
        for (const eng::Scene& s : world().scenes().loadedScenes())
            if (s.id == gsc->gameObject().sceneId()) scene = s.name;
    world().scenes().loadScene(scene);
}

}  // namespace yb
