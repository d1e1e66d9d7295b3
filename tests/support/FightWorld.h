#pragma once
// A TestWorld that goes straight into a fight, as the level selection would: the fight scene of
// a mission's level, advanced until its count-down has started the fight.
#include "content/Scenes.h"
#include "game/core/GameController.h"
#include "game/level/GameSceneController.h"
#include "support/TestWorld.h"

namespace testing_support {

class FightWorld : public TestWorld {
protected:
    static constexpr int kCountDownFrames = 60 * 30;  // loading and count-down end well within

    void SetUp() override { yb::content::registerScenes(world()); }
    // Loads the fight scene of `mission`'s `level`; it is built in the next frame.
    void loadFight(int mission = 1, int level = 1) {
        auto& hub = yb::GameController::Instance(world());
        hub.SelectedMission = mission;
        hub.SelectedLevel = level;
        world().scenes().loadScene("Game");
    }
    // Advances frames until the count-down has started the fight; false if it never does.
    bool runUntilFightStarts() {
        for (int i = 0; i < kCountDownFrames && !started(); ++i) frames(1);
        return started();
    }
    yb::GameSceneController* scene() { return world().findObjectOfType<yb::GameSceneController>(); }

private:
    bool started() { return scene() && scene()->isGameStarted; }
};

}  // namespace testing_support
