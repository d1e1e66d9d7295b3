#pragma once
// DamageObject: one attack as fighter data describes it. Records are shared: the attacker owns
// them (PlayerCombat, EnemyActions or a Weapon) and a hit receives a reference, not a copy.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace yb {

struct DamageObject {
    static constexpr float DefaultDuration = 1.0f;        // s, start of the attack to ready
    static constexpr float DefaultComboResetTime = 0.5f;  // s, after duration

    std::string animTrigger;  // empty: the attack cannot be used
    int32_t damage = 0;
    float duration = DefaultDuration;
    float comboResetTime = DefaultComboResetTime;
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    bool DefenceOverride = false;  // cannot be blocked
    bool isGroundAttack = false;   // can hit a fighter lying on the floor
    float CollSize = 0.0f;         // edge of the attack box in x and y
    float collDistance = 0.0f;     // forward offset of the box centre
    float collHeight = 0.0f;       // height of the box centre above the attacker's origin
    eng::Ref<eng::GameObject> inflictor;  // set again each time the attack is performed

    DamageObject() = default;
    DamageObject(int32_t damage, eng::GameObject* inflictor);

    bool usable() const { return !animTrigger.empty(); }
};

}  // namespace yb
