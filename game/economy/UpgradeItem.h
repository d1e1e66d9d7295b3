#pragma once
// UpgradeItem: one upgradeable stat of a gun; its level is stored under "Gun" + gun id + name.
#include "game/economy/UpgradeStat.h"

namespace yb {

class UpgradeItem : public UpgradeStat {
public:
    static constexpr const char* KeyPrefix = "Gun";
    UpgradeItem() : UpgradeStat(KeyPrefix) {}
};

}  // namespace yb
