#pragma once
// UpgradeItemCharacter: one upgradeable stat of a character; its level is stored under
// "Character" + character id + name.
#include "game/economy/UpgradeStat.h"

namespace yb {

class UpgradeItemCharacter : public UpgradeStat {
public:
    static constexpr const char* KeyPrefix = "Character";
    UpgradeItemCharacter() : UpgradeStat(KeyPrefix) {}
};

}  // namespace yb
