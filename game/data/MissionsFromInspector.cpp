/*
 * Turns a 1-based level number into a list position, giving null outside the list: with three
 * levels, 3 gives levels[2] and 0 or 4 gives null.
 */
#include "game/data/MissionsFromInspector.h"

namespace yb {

const LevelFromInspector* MissionsFromInspector::GetLevelFromInspector(int32_t lvlId) const {
    if (lvlId < 1 || lvlId > static_cast<int32_t>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(lvlId - 1)];
}

}  // namespace yb
