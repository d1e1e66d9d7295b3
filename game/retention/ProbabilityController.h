#pragma once
// ProbabilityController: the prize wheel's weighted choice. Weights adding up to less than
// 100 percent are scaled (the draw is over their total); more than 100 percent is an error.
#include <optional>
#include <vector>

#include "game/retention/BonusItem.h"

namespace eng {
class Log;
class Random;
}  // namespace eng

namespace yb {

class ProbabilityController {
public:
    static constexpr const char* OverallError = "Overall probability is greater than 1";

    // Sorts `items` in place, heaviest first, and answers the index chosen there; nothing
    // (with the error line) when the weights add up to more than 1.
    static std::optional<int> ChoiceRandom(std::vector<BonusItem>& items, eng::Random& random, eng::Log& log);
    // The same with the uniform draw in [0, 1] given.
    static std::optional<int> ChoiceRandom(std::vector<BonusItem>& items, float uniform, eng::Log& log);
};

}  // namespace yb
