/*
 * Stops game time a moment after the screen is enabled and runs it again on disabling, while a
 * slider edits the stored sensitivity through the conversions in Constants.
 */
#include "game/level/PauseUI.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/core/Constants.h"
#include "game/ui/LevelServices.h"

namespace yb {

void PauseUI::registerCalls() {
    BaseUI::registerCalls();
    bind("Resume", &PauseUI::Resume);
    bind("sensitivityChanged", &PauseUI::sensitivityChanged);
    bind("freeze", &PauseUI::freeze);
}

void PauseUI::start() {
    if (sensitivity) sensitivity->setValue(Constants::sensitivityToSlider(Constants::getSensitivity(world())));
}

void PauseUI::onEnable() {
    LevelServices::requestInterstitial(world(), "Pause");
    // The name must match the binding in registerCalls and the cancel in onDisable, or the freeze
    // would not run or could not be called off.
    invoke("freeze", FreezeDelaySeconds);
}

void PauseUI::freeze() { world().time().setTimeScale(0.0f); }

void PauseUI::onDisable() {
    // A resume within the first moments must not be followed by a late freeze.
    cancelInvoke("freeze");
    // Sets normal speed outright; a different scale in force before the pause is not remembered.
    world().time().setTimeScale(1.0f);
}

void PauseUI::sensitivityChanged() {
    if (sensitivity) Constants::setSensitivity(world(), Constants::sliderToSensitivity(sensitivity->value()));
}

}  // namespace yb
