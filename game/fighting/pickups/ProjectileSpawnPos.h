#pragma once
// ProjectileSpawnPos: marks where shots leave a carried weapon (placed under the weapon bone).
#include "engine/core/Component.h"

namespace yb {

class ProjectileSpawnPos : public eng::Component {};

}  // namespace yb
