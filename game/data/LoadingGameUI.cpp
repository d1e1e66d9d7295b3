/*
 * Moves a loading bar by smoothed frame time, while elapsed game time alone decides when loading
 * is over.
 */
#include "game/data/LoadingGameUI.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/data/MainMenuLoader.h"

namespace yb {

void LoadingGameUI::registerCalls() { bind("StartSplash", &LoadingGameUI::StartSplash); }

void LoadingGameUI::start() {
    setFill(0.0f);
    startTime = world().time().time();
    startLoading = true;
}

void LoadingGameUI::StartSplash() {
    startTime = world().time().time();
    startLoading = true;
}

void LoadingGameUI::update() {
    if (!startLoading) return;
    const eng::Time& t = world().time();
    // Goes a tenth of the way to the new frame time: from 0, a frame of 0.02 s gives 0.002, so the
    // bar starts slowly.
    deltaTime += (t.deltaTime() - deltaTime) * FrameTimeSmoothing;
    if (t.time() - startTime < screenTime) {
        setFill(fill() + deltaTime / screenTime);
        return;
    }
    setFill(1.0f);
    // startLoading stays true, so this runs again each frame; open() loads nothing once the menu
    // is active.
    if (screenName == "Loading") MainMenuLoader::open(world(), MainMenuLoader::MenuScene);
}

void LoadingGameUI::onDisable() { setFill(0.0f); }

void LoadingGameUI::setFill(float amount) {
    if (loadingBar) loadingBar->setFillAmount(amount);
}

float LoadingGameUI::fill() const { return loadingBar ? loadingBar->fillAmount() : 0.0f; }

}  // namespace yb
