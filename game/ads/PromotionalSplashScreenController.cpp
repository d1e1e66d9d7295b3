/*
 * Registers the catalogue as a long-lived object in GameController's promotionalSplashes slot,
 * which of() reads back; callers check that pointer for null before using the lists.
 */
#include "game/ads/PromotionalSplashScreenController.h"

#include "game/core/LongLivedManager.h"

namespace yb {

bool& PromotionalSplashScreenController::isCreated(eng::World& world) {
    return yb::isCreated<PromotionalSplashScreenController>(world);
}

PromotionalSplashScreenController* PromotionalSplashScreenController::of(eng::World& world) {
    return GameController::Instance(world).promotionalSplashes.get();
}

void PromotionalSplashScreenController::awake() {
    registerLongLived(*this, &GameController::promotionalSplashes, DuplicateRemoval::AtOnce);
}

}  // namespace yb
