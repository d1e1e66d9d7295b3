/*
 * Sorts the weighted items, adds up their shares, then walks a draw scaled to that total down the
 * list until one item's share covers it.
 */
#include "game/retention/ProbabilityController.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace yb {

namespace {
constexpr float RoundingSlack = 1e-5f;
}  // namespace

std::optional<int> ProbabilityController::ChoiceRandom(std::vector<BonusItem>& items, eng::Random& random, eng::Log& log) {
    return ChoiceRandom(items, random.value(), log);
}

std::optional<int> ProbabilityController::ChoiceRandom(std::vector<BonusItem>& items, float uniform, eng::Log& log) {
    std::stable_sort(items.begin(), items.end(), [](const BonusItem& a, const BonusItem& b) { return b < a; });
    // Single precision, as the weights are; a table meaning exactly 100 percent may still add up
    // to a hair above 1.
    float total = 0.0f;
    for (const BonusItem& item : items) total += item.Percent();
    if (total > 1.0f + RoundingSlack) {
        log.error(OverallError);
        return std::nullopt;
    }
    if (items.empty()) return std::nullopt;
    float r = total * uniform;
    for (size_t i = 0; i < items.size(); ++i) {
        // With shares 0.5 and 0.3 and a draw of 0.75, r starts at 0.6; that is over 0.5, the 0.1
        // left fits in 0.3, and index 1 wins.
        if (r <= items[i].Percent()) return static_cast<int>(i);
        r -= items[i].Percent();
    }
    // Rounding in the subtractions can leave a sliver of r past the last share; the last item
    // takes it.
    return static_cast<int>(items.size()) - 1;
}

}  // namespace yb
