#include "game/level/GameOverUIHandler.h"

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/FloatingText.h"
#include "game/level/GameSceneController.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
// Networks tried for the continue: VideoNet, then AdMob, then Chartboost.
constexpr int VideoNet = 2;
constexpr int AdMob = 1;
constexpr int Chartboost = 3;
}  // namespace

void GameOverUIHandler::registerCalls() {
    BaseUI::registerCalls();
    bind("WatchVideo", &GameOverUIHandler::WatchVideo);
    bindInt("OnFinished", &GameOverUIHandler::OnFinished);
}

void GameOverUIHandler::WatchVideo() {
    eng::Ref<GameOverUIHandler> self = this;
    const bool started = LevelServices::showRewardedVideo(world(), {VideoNet, AdMob, Chartboost}, [self](int type) {
        if (self) self->OnFinished(type);
    });
    if (!started) FloatingText::show(gameObject(), NoVideoText);
}

void GameOverUIHandler::OnFinished(int) {
    auto* gsc = GameController::Instance(world()).gameSceneController.get();
    // Only a level that is over has anything to continue.
    if (gsc && !gsc->isGameOver) return;
    // A level that ran out of time gets its extra time back; a knock-out is always revived.
    if (gsc && gsc->gameOverMode == GameSceneController::ModeTimeUp) {
        gsc->retryGame(0.0f);
        if (auto* ui = UIManager::find(world())) ui->CloseMenu("GameOver");
        return;
    }
    // The player's combat component revives him, hides this screen and resumes the fight.
    eng::GameObject* player = gsc ? gsc->playerObj.get() : nullptr;
    if (!player) player = world().findWithTag("Player");
    if (player) player->sendMessage("ContinueGame");
}

}  // namespace yb
