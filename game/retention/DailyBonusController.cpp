/*
 * Runs one spin of the prize wheel from choice to prize. ChoiceRandom picks the slice and sets
 * current_ and target_, then the turn routine moves the wheel step by step until it reaches the
 * target. endAction closes the spin and passes the prize id to the spin screen. turning_ is set
 * for the whole spin: it refuses a second one and tells onDisable whether there is a turn to
 * finish.
 */
#include "game/retention/DailyBonusController.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/retention/DailyLoginUIController.h"
#include "game/retention/ProbabilityController.h"

namespace yb {

namespace {
constexpr int LoggedSlices = 8;  // the chosen index is logged for wheels of up to this many slices
constexpr float FullTurn = 360.0f;
}  // namespace

float DailyBonusController::wheelAngle() const {
    if (!Arrow) return 0.0f;
    return Arrow->transform().localEulerAngles().z;
}

bool DailyBonusController::ChoiceRandom(bool isRegular) {
    if (turning_) return false;
    const std::optional<int> choice = ProbabilityController::ChoiceRandom(BonusItems, world().random(), world().log());
    if (!choice) return false;
    const int i = *choice;
    BonusGanado = i;
    if (i >= 0 && i < LoggedSlices) world().log().info(std::to_string(i));
    isRegularSpin = isRegular;
    id = BonusItems[i].ID;

    const float start = wheelAngle();
    const int turns = world().random().range(MinTurns, MaxTurns + 1);
    // The target is an absolute angle, so the wheel rests on the slice wherever it started: 6
    // turns plus a slice at 45 degrees make 2205, and from 90 the wheel turns 2115.
    const float target = FullTurn * static_cast<float>(turns) + BonusItems[i].Angle;
    turning_ = true;
    current_ = start;
    target_ = target;
    startRoutine(turn(TurnSpeed));
    return true;
}

// Each step covers a share of the remaining way (plus a little) for the time since the last
// step, so the wheel slows down as it nears the target; the last step lands on it exactly.
eng::Routine DailyBonusController::turn(float speed) {
    // At least 1, so that an empty list can't cause a division by zero below.
    const int slices = std::max(1, static_cast<int>(BonusItems.size()));
    const float sliceAngle = static_cast<float>(static_cast<int>(FullTurn) / slices);
    float nextTick = current_ + sliceAngle;
    // Set one step back so that the first pass already has 0.02 seconds to move by.
    double lastStep = world().time().timeExact() - StepSeconds;
    while (true) {
        const double now = world().time().timeExact();
        const float elapsed = static_cast<float>(now - lastStep);
        lastStep = now;
        // With 2000 degrees left, 0.02 seconds give (2000 + 2) * 0.02 * 1.5 = 60.06 degrees. The
        // added speed keeps the step above zero close to the end; without it the wheel would only
        // creep towards the target and the spin would not finish.
        const float step = ((target_ - current_) + speed) * elapsed * SlowDownPerSecond;
        const float next = current_ + step;
        if (next > target_) {
            turnWheel(target_ - current_);
            endAction();
            co_return;
        }
        current_ = next;
        // A step sounds at most one tick, and the next is counted from the wheel's new place.
        if (current_ >= nextTick) {
            if (SpineSound) SpineSound->play();
            nextTick = current_ + sliceAngle;
        }
        // current_ and the wheel move by the same amount before the wait, so onDisable can work
        // out the exact rest of the way.
        turnWheel(step);
        co_await eng::wait(StepSeconds);
    }
}

void DailyBonusController::turnWheel(float degrees) {
    if (Arrow) Arrow->transform().rotate({0.0f, 0.0f, degrees});
}

void DailyBonusController::onDisable() {
    if (!turning_) return;
    turnWheel(target_ - current_);
    endAction();
}

void DailyBonusController::endAction() {
    // Cleared before the screen is told, so if the screen switches the wheel off in reply,
    // onDisable does not end the spin twice.
    turning_ = false;
    if (ChoiceEndedSound) ChoiceEndedSound->play();
    DailyLoginUIController* screen = spinScreen ? spinScreen.get() : world().findObjectOfType<DailyLoginUIController>();
    if (screen) screen->spinComplete(id, isRegularSpin);
}

}  // namespace yb
