#pragma once
// DailyBonusRewardItem: one day of the bonus calendar and its reward by kind (cash, coins,
// medi packs, spins; 0 = none of that kind).
#include <array>
#include <cstdint>
#include <string>

namespace yb {

class ZRMap;

struct DailyBonusRewardItem {
    enum Kind { Cash = 0, Coins = 1, MediPacks = 2, Spins = 3, KindCount = 4 };

    std::string name;
    int32_t id = 1;  // the day number
    std::array<int32_t, KindCount> reward{};

    DailyBonusRewardItem() = default;
    // Reads nothing from the map: the calendar is set on the scene object.
    explicit DailyBonusRewardItem(const ZRMap&) {}
    // The first kind with an amount (0 when all are 0).
    int firstKind() const;
};

}  // namespace yb
