#pragma once
// RewardLine: how a task or achievement entry shows its reward: the first amount that is not 0
// decides; cash shows its amount with the cash picture, coins "  " and the amount with the coin
// picture.
#include <cstdint>
#include <string>
#include <vector>

namespace yb {

struct RewardLine {
    std::string text;
    int picture = -1;  // index into the entry's reward pictures; -1 none

    static RewardLine of(const std::vector<int32_t>& rewards);
};

}  // namespace yb
