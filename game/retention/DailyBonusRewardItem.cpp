/*
 * Picks a day's leading reward kind in enum order: {0, 50, 0, 2} gives 1, coins.
 */
#include "game/retention/DailyBonusRewardItem.h"

namespace yb {

int DailyBonusRewardItem::firstKind() const {
    for (int k = 0; k < KindCount; ++k)
        if (reward[k] != 0) return k;
    return 0;
}

}  // namespace yb
