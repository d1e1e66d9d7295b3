/*
 * Listens to health reports while enabled and turns a drop in the player's percentage into an
 * alpha that update runs down to zero.
 */
#include "game/fighting/effects/DamageFlash.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/fighting/health/HealthSystem.h"

namespace yb {

void DamageFlash::onEnable() {
    listener_ = HealthSystem::onHealthChange(world()).add([this](float p, eng::GameObject* unit) { healthChanged(p, unit); });
    show(0.0f);
}

void DamageFlash::onDisable() {
    HealthSystem::onHealthChange(world()).remove(listener_);
    listener_ = 0;
    left_ = 0.0f;
}

// Healing and the first report of a fresh fighter raise the level without a flash.
void DamageFlash::healthChanged(float percentage, eng::GameObject* unit) {
    if (!unit || !unit->compareTag("Player")) return;
    if (percentage < lastPercentage_) Flash();
    lastPercentage_ = percentage;
}

void DamageFlash::Flash() {
    // A blow during a flash restarts the full time instead of adding to it.
    left_ = duration;
    show(peakAlpha);
}

void DamageFlash::update() {
    if (left_ <= 0.0f) return;
    left_ -= world().time().unscaledDeltaTime();
    // Linear fade: with peakAlpha 0.4 and half the duration left the alpha is 0.2; the frame that
    // overshoots gets exactly 0, at which show disables the image.
    show(left_ > 0.0f && duration > 0.0f ? peakAlpha * left_ / duration : 0.0f);
}

void DamageFlash::show(float alpha) {
    eng::Image* img = image.get();
    if (!img) return;
    img->color.a = alpha;
    img->setEnabled(alpha > 0.0f);
}

}  // namespace yb
