/*
 * Polls the scene controller each frame and rewrites the label only when the whole second changes.
 */
#include "game/level/LevelClockDisplay.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/level/GameSceneController.h"

namespace yb {

void LevelClockDisplay::start() {
    if (!label) label = getComponent<eng::Text>();
}

void LevelClockDisplay::update() {
    auto* gsc = GameController::Instance(world()).gameSceneController.get();
    if (!gsc || !label) return;
    const float left = gsc->isGameStarted ? gsc->remainingTime : gsc->totalTime;
    // 12.7 s left gives second 12, and zero or less gives 0; the initial -1 matches neither, so
    // the first reading is written.
    const int32_t second = left > 0.0f ? static_cast<int32_t>(std::floor(left)) : 0;
    if (second == shownSecond_) return;
    shownSecond_ = second;
    label->text = GameSceneController::getTimeString(left);
}

}  // namespace yb
