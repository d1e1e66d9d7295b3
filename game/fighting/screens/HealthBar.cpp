/*
 * Listens to the shared health event while enabled and filters it by the unit's tag, so the same
 * class serves as player bar or enemy bar according to isPlayer. The enemy bar starts hidden,
 * appears on an enemy's health change and schedules its own hiding at zero.
 */
#include "game/fighting/screens/HealthBar.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/fighting/enemies/EnemyActions.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/fighting/health/HealthSystem.h"

namespace yb {

void HealthBar::registerCalls() { bind("HideOnDestroy", &HealthBar::HideOnDestroy); }

void HealthBar::onEnable() {
    listener_ = HealthSystem::onHealthChange(world()).add([this](float p, eng::GameObject* unit) { UpdateHealth(p, unit); });
    if (isPlayer && nameField) nameField->text = GlobalPlayerData::of(world()).PlayerName;
}

void HealthBar::onDisable() {
    HealthSystem::onHealthChange(world()).remove(listener_);
    listener_ = 0;
}

void HealthBar::start() { showSlider(isPlayer); }

void HealthBar::UpdateHealth(float percentage, eng::GameObject* unit) {
    if (!unit) return;
    if (isPlayer) {
        if (unit->compareTag("Player") && HpSlider) HpSlider->setValue(percentage);
        return;
    }
    if (!unit->compareTag("Enemy")) return;
    showSlider(true);
    if (HpSlider) HpSlider->setValue(percentage);
    // A unit tagged Enemy but without EnemyActions leaves the previous name in place.
    if (nameField)
        if (const EnemyActions* enemy = unit->getComponent<EnemyActions>()) nameField->text = enemy->enemyName;
    // A living enemy shown after a defeated one keeps the bar up.
    cancelInvoke("HideOnDestroy");
    // Only an exact zero starts the timer. If another enemy is hit 1 s later, the pending call has
    // been cancelled above and the bar stays.
    if (percentage == 0.0f) invoke("HideOnDestroy", HideDelay);
}

void HealthBar::HideOnDestroy() {
    showSlider(false);
    if (nameField) nameField->text.clear();
}

void HealthBar::showSlider(bool on) {
    if (eng::Slider* s = HpSlider.get()) s->gameObject().setActive(on);
}

}  // namespace yb
