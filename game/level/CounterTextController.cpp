/*
 * Counts down by timed calls and then releases the level. start schedules showCounter, which shows
 * the first picture and sets countDown repeating; countDown lowers count until it drops below
 * zero, then starts the level clock and closes the panel. The calls are scheduled by name, so the
 * strings must match those bound in registerCalls.
 */
#include "game/level/CounterTextController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/GameSceneController.h"

namespace yb {

namespace {
constexpr float FirstNumberSeconds = 0.8f;
constexpr float SecondNumberSeconds = 1.3f;
constexpr float NumberEverySeconds = 1.1f;
}  // namespace

void CounterTextController::registerCalls() {
    bind("showCounter", &CounterTextController::showCounter);
    bind("countDown", &CounterTextController::countDown);
}

void CounterTextController::awake() {
    sound_ = getComponent<eng::AudioSource>();
    if (counter) counter->setEnabled(false);
}

void CounterTextController::start() {
    writeCount();
    invoke("showCounter", FirstNumberSeconds);
}

void CounterTextController::writeCount() {
    if (counter) counter->text = std::to_string(count);
}

void CounterTextController::showCounter() {
    if (counter) counter->setEnabled(true);
    showOnlyPicture(count);
    if (sound_) sound_->play();
    // With count at 3, the pictures change to 2, 1 and 0 at 1.3, 2.4 and 3.5 s from here, and the
    // level starts at 4.6 s.
    invokeRepeating("countDown", SecondNumberSeconds, NumberEverySeconds);
}

void CounterTextController::countDown() {
    --count;
    if (count >= 0) {
        showOnlyPicture(count);
        // The number under the pictures follows them; the last picture ("FIGHT!") stands alone.
        writeCount();
        if (counter && count == 0) counter->setEnabled(false);
        return;
    }
    // Without this the repeating call would go on and start the level clock afresh every 1.1 s.
    cancelInvoke("countDown");
    if (auto* gsc = GameController::Instance(world()).gameSceneController.get()) gsc->startGame();
    if (auto* ui = UIManager::find(world())) ui->CloseMenu("CounterPanel");
}

void CounterTextController::showOnlyPicture(int32_t index) {
    for (auto& picture : counterImage)
        if (picture) picture->setActive(false);
    // A count above 3 is allowed but has no picture: all stay hidden until the countdown reaches
    // 3.
    if (index < 0 || index >= PictureCount) return;
    if (auto* picture = counterImage[static_cast<size_t>(index)].get()) picture->setActive(true);
}

}  // namespace yb
