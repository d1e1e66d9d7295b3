/*
 * Counts the showings of a menu and, once the count passes a threshold, creates a prompt under the
 * given parent and lengthens the wait for the next one.
 */
#include "game/retention/RateUsController.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LongLivedManager.h"

namespace yb {

bool& RateUsController::isCreated(eng::World& world) { return yb::isCreated<RateUsController>(world); }

void RateUsController::awake() {
    registerLongLived(*this, &GameController::rateUsController, DuplicateRemoval::AtOnce);
}

eng::GameObject* RateUsController::showWindow(eng::GameObject* parent) {
    triggerCount += 1;
    if (showAfter >= triggerCount) return nullptr;
    // Both counters move on before the prompt is created, so a failed creation also uses up its
    // turn.
    showAfter += 1;
    triggerCount = 0;
    eng::GameObject* prompt = world().resources().instantiate(PromptTemplate, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), parent);
    if (!prompt) return nullptr;
    if (auto* rt = prompt->getComponent<eng::RectTransform>()) {
        rt->stretchToFill();
        prompt->transform().setLocalScale(eng::Vec3(1.0f));
    }
    prompt->setActive(true);
    return prompt;
}

}  // namespace yb
