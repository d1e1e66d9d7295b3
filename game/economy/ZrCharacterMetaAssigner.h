#pragma once
// ZrCharacterMetaAssigner: on the player's fighter, it brings the chosen character's stats into
// the fight on the first frame: the damage level strengthens the combos and sets the single
// attacks, the health level sets the fighter's hit points. Without a chosen character the
// fighter keeps its own values.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class PlayerCombat;
class CharacterModel;

class ZrCharacterMetaAssigner : public eng::Component {
public:
    static constexpr const char* NoCharacter = "Player meta is null , returning back";

    eng::Ref<PlayerCombat> playerCombat;

    void awake() override;
    void start() override;

private:
    // Each returns what the fighter now has: the damage level, the full hit points.
    int32_t applyDamage(const CharacterModel& character);
    int32_t applyHealth(const CharacterModel& character);
};

}  // namespace yb
