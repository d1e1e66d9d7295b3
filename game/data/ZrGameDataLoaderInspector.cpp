/*
 * Looks missions and levels up by number in the table, giving null for a missing one; the pointers
 * returned point into the table itself.
 */
#include "game/data/ZrGameDataLoaderInspector.h"

#include "game/core/LongLivedManager.h"

namespace yb {

void ZrGameDataLoaderInspector::awake() {
    registerLongLived(*this, &GameController::zrGameDataLoader, DuplicateRemoval::AtOnce);
}

const MissionsFromInspector* ZrGameDataLoaderInspector::GetMissionWithIndex(int32_t mId) const {
    // With 3 missions the numbers 1 to 3 pass, while 0 and 4 give null.
    if (mId < 1 || mId > static_cast<int32_t>(mission.size())) return nullptr;
    return &mission[static_cast<size_t>(mId - 1)];
}

const LevelFromInspector* ZrGameDataLoaderInspector::level(int32_t m, int32_t lvl) const {
    const MissionsFromInspector* found = GetMissionWithIndex(m);
    return found ? found->GetLevelFromInspector(lvl) : nullptr;
}

}  // namespace yb
