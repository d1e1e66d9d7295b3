/*
 * Holds the character list and records ownership as integer flags in the player preferences, one
 * per list position. Waking registers the manager first, then fills in missing flags and readies
 * the characters' stats; a refused registration leaves the preferences untouched.
 */
#include "game/economy/ZRCharacterManager.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/LongLivedManager.h"

namespace yb {

namespace {
std::string unlockedKey(int32_t position) { return ZRCharacterManager::UnlockedPrefix + std::to_string(position); }
}  // namespace

bool& ZRCharacterManager::isCreated(eng::World& world) { return yb::isCreated<ZRCharacterManager>(world); }

void ZRCharacterManager::awake() {
    if (!registerLongLived(*this, &GameController::zrCharacterManager, DuplicateRemoval::AtOnce)) return;
    eng::PlayerPrefs& prefs = world().prefs();
    for (int32_t i = 0; i < count(); ++i) {
        const std::string k = unlockedKey(i);
        if (!prefs.hasKey(k)) prefs.setInt(k, i == 0 ? 1 : 0);
    }
    for (CharacterModel& character : characterModels) character.initializeCharacter(prefs);
}

bool ZRCharacterManager::GetIsCharacterUnlocked(int32_t id) const {
    return world().prefs().getInt(unlockedKey(id), 0) != 0;
}

CharacterModel* ZRCharacterManager::GetCharacterModelWithId(int32_t id) {
    if (id < 0 || id >= count()) return nullptr;
    // The pointer goes straight into the vector, so adding or removing characters later could
    // leave it dangling, along with selectedCharacter.
    return &characterModels[static_cast<size_t>(id)];
}

void ZRCharacterManager::PurchaseCharacter(int32_t id) { world().prefs().setInt(unlockedKey(id), 1); }

}  // namespace yb
