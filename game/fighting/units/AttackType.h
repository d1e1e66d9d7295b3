#pragma once
// AttackType: the kind of a blow, kept in fighter data for readers; no rule depends on it.
#include <cstdint>

namespace yb {

enum class AttackType : int32_t {
    Default = 0,
    SoftPunch = 10,
    MediumPunch = 20,
    KnockDown = 30,
    SoftKick = 40,
    HardKick = 50,
    SpecialMove = 60,
    DeathBlow = 70,
};

}  // namespace yb
