#pragma once
// ZRCharacterManager: the characters catalogue, alive for the whole run. The first character
// is owned from the start; ownership is stored under "CharacterUnlocked" + list position and the
// stats' levels by each stat. `selectedCharacter` is the character the selection screen last
// showed as owned: the one that fights.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/CharacterModel.h"

namespace yb {

class ZRCharacterManager : public eng::Component {
public:
    static constexpr const char* UnlockedPrefix = "CharacterUnlocked";
    static constexpr const char* SelectedKey = "SelectedCharacter";
    static constexpr int32_t NoSelection = -1;

    std::vector<CharacterModel> characterModels;  // set by the scene before the object wakes
    CharacterModel* selectedCharacter = nullptr;  // points into characterModels, which never grows

    static bool& isCreated(eng::World& world);

    bool GetIsCharacterUnlocked(int32_t id) const;
    // The character at list position id; null outside the list.
    CharacterModel* GetCharacterModelWithId(int32_t id);
    // Marks it owned; the screen charges.
    void PurchaseCharacter(int32_t id);
    int32_t count() const { return static_cast<int32_t>(characterModels.size()); }

    void awake() override;
};

}  // namespace yb
