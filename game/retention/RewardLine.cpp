/*
 * Picks the text and picture for a reward from the first non-zero amount.
 */
#include "game/retention/RewardLine.h"

namespace yb {

namespace {
constexpr int CashKind = 0;
constexpr int CoinsKind = 1;
}  // namespace

RewardLine RewardLine::of(const std::vector<int32_t>& rewards) {
    RewardLine line;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // {0, 50} gives "  50" with picture 1, and {100, 50} gives "100" with picture 0; kinds
        // past coins are passed over.
        if (rewards[i] == 0) continue;
        if (static_cast<int>(i) == CashKind) return {std::to_string(rewards[i]), CashKind};
        if (static_cast<int>(i) == CoinsKind) return {"  " + std::to_string(rewards[i]), CoinsKind};
    }
    return line;
}

}  // namespace yb
