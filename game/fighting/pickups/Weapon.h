#pragma once
// Weapon: a carried weapon as a weapon pick-up's data describes it. Once equipped the hand
// model is an object under the player's weapon bone; the record lives as long as someone
// carries it (the pick-up hands its shared record over).
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/Resources.h"
#include "game/fighting/pickups/DEGENERATETYPE.h"
#include "game/fighting/health/DamageObject.h"

namespace eng { class World; }

namespace yb {

struct Weapon {
    static constexpr int32_t MaxUses = 1000;

    std::string weaponName;
    eng::Template playerHandModel;                     // the model to hold in the hand
    eng::Ref<eng::GameObject> playerHandModelObject;   // that model once it is in the hand
    eng::Template WeaponEndState;                      // remains left where the hand was
    int32_t timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    DamageObject damageObject;
    std::string useSound;
    std::string breakSound;

    // One use less, never below 0.
    void useWeapon();
    // A swing connected: on-hit weapons wear; the last connecting swing sounds like the break.
    void onHitSomething();
    // Leaves the remains where the hand model is (nothing without remains or hand model).
    void BreakWeapon(eng::World& world);
};

}  // namespace yb
