#pragma once
// WeaponPickup: a weapon lying on the floor. A player who comes within reach is told so
// ("ItemInRange"), and again when he leaves ("ItemOutOfRange"); his punch then picks it up
// ("OnPickup"), which hands him a copy of the weapon record and removes the pick-up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Resources.h"
#include "game/fighting/pickups/Weapon.h"

namespace yb {

class WeaponPickup : public eng::Component {
public:
    Weapon weapon;
    std::string SFX;
    eng::Template pickupEffect;
    float pickUpRange = 1.0f;
    std::vector<eng::Ref<eng::GameObject>> Players;
    eng::Ref<eng::GameObject> playerinRange;  // the player last told he is in range

    void OnPickup(eng::GameObject& player);
    void GiveWeaponToPlayer(eng::GameObject& player);

    void start() override;
    void lateUpdate() override;  // after every frame's updates

protected:
    void registerCalls() override;

private:
    bool taken_ = false;
};

}  // namespace yb
