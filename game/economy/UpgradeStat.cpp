#include "game/economy/UpgradeStat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/services/PlayerPrefs.h"

namespace yb {

std::string UpgradeStat::key(int32_t ownerId) const { return prefix_ + std::to_string(ownerId) + name; }

void UpgradeStat::initializeItem(eng::PlayerPrefs& prefs, int32_t ownerId) {
    const std::string k = key(ownerId);
    if (!prefs.hasKey(k)) prefs.setInt(k, 0);
    // A catalogue shortened since the level was stored keeps the stat at its new last level.
    purchasedIndex = std::clamp(prefs.getInt(k, 0), 0, lastLevel());
}

void UpgradeStat::incrementPurchasedIndex(eng::PlayerPrefs& prefs, int32_t ownerId) {
    purchasedIndex = std::min(purchasedIndex + 1, lastLevel());
    prefs.setInt(key(ownerId), purchasedIndex);
}

float UpgradeStat::GetItemValuesById(int32_t level) const {
    if (level < 0 || level >= static_cast<int32_t>(values.size())) return 0.0f;
    return values[static_cast<size_t>(level)];
}

int32_t UpgradeStat::GetItemCostById(int32_t level) const {
    if (level < 0 || level >= static_cast<int32_t>(cost.size())) return 0;
    return cost[static_cast<size_t>(level)];
}

int16_t roundToShort(float value) {
    // nearbyint rounds halves to even under the default rounding mode.
    const float r = std::nearbyint(value);
    const float lo = std::numeric_limits<int16_t>::min();
    const float hi = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(std::clamp(r, lo, hi));
}

}  // namespace yb
