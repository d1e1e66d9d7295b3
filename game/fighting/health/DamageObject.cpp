/*
 * Fills in damage and attacker; the other fields keep their defaults.
 */
#include "game/fighting/health/DamageObject.h"

namespace yb {

DamageObject::DamageObject(int32_t damageAmount, eng::GameObject* attacker) : damage(damageAmount), inflictor(attacker) {}

}  // namespace yb
