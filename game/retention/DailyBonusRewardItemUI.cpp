/*
 * Fills one calendar row from its day's item, showing a single kind: a day with 100 cash and 2
 * spins reads 100.
 */
#include "game/retention/DailyBonusRewardItemUI.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yb {

void DailyBonusRewardItemUI::setData(const DailyBonusRewardItem* bItem) {
    if (!bItem) {
        world().log().info("ZR :  Daily bonus Reward Item is null");
        return;
    }
    // Keeps a pointer, not a copy, so the item must outlive the row's use of it.
    refItem = bItem;
    if (dayText) dayText->text = "DAY " + std::to_string(bItem->id);
    const int k = bItem->firstKind();
    if (rewardImg && k < static_cast<int>(rewardImages.size())) rewardImg->sprite = rewardImages[k];
    if (rewardVal) rewardVal->text = std::to_string(bItem->reward[k]);
}

}  // namespace yb
