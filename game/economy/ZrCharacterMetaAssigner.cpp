/*
 * Copies the selected character's upgraded health and damage into the fighter's own components
 * once, on start. The character is reached through the game controller and its catalogue; if any
 * link is missing, the fighter is left as it was. The two apply methods write the values and hand
 * back the numbers for the timeline entry.
 */
#include "game/economy/ZrCharacterMetaAssigner.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/CharacterModel.h"
#include "game/economy/ZRCharacterManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/player/PlayerCombat.h"

namespace yb {

void ZrCharacterMetaAssigner::awake() { playerCombat = getComponent<PlayerCombat>(); }

void ZrCharacterMetaAssigner::start() {
    const CharacterModel* character = nullptr;
    if (GameController* hub = GameController::existing(world()))
        if (ZRCharacterManager* catalogue = hub->zrCharacterManager.get()) character = catalogue->selectedCharacter;
    if (!character) {
        world().log().info(NoCharacter);
        return;
    }
    const int32_t hp = applyHealth(*character);
    const int32_t v = applyDamage(*character);
    Timeline::of(world()).add("player fights as " + character->name + ": health " + std::to_string(hp) + ", combos +" +
                              std::to_string(v) + ", jump and ground attacks " + std::to_string(v));
}

int32_t ZrCharacterMetaAssigner::applyDamage(const CharacterModel& character) {
    PlayerCombat* combat = playerCombat.get();
    const UpgradeItemCharacter* stat = character.GetUpgradeItemById(CharacterModel::DamageStat);
    if (!combat || !stat) return 0;
    const int32_t v = roundToShort(stat->GetCurrentItemValues());
    // Combo hits add the value to their own damage, while the single attacks below are
    // overwritten: with a value of 5, a punch of 10 becomes 15 and a jump kick of 10 becomes 5. A
    // second run would raise the combos again.
    for (DamageObject& d : combat->PunchCombo) d.damage += v;
    for (DamageObject& d : combat->KickCombo) d.damage += v;
    combat->JumpKickData.damage = v;
    combat->GroundPunchData.damage = v;
    combat->GroundKickData.damage = v;
    return v;
}

int32_t ZrCharacterMetaAssigner::applyHealth(const CharacterModel& character) {
    // The stat would take the player's cash for nothing if it did not reach the fight.
    HealthSystem* health = getComponent<HealthSystem>();
    if (!health) return 0;
    const UpgradeItemCharacter* stat = character.GetUpgradeItemById(CharacterModel::HealthStat);
    const int32_t hp = stat ? roundToShort(stat->GetCurrentItemValues()) : 0;
    // A missing stat, or one that rounds to zero or less, keeps the fighter's own hit points.
    if (hp > 0) {
        health->MaxHp = hp;
        health->CurrentHp = hp;
        // Sent after both fields are set, so a listener reading them finds the new values.
        health->SendUpdateEvent();
    }
    return health->MaxHp;
}

}  // namespace yb
