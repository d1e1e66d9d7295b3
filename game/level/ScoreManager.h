#pragma once
// ScoreManager: the long-lived holder of the reward figures of the level just won (read from
// the level table) and of the per-kill point values, which rise with the level and mission.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace yb {

class ScoreManager : public eng::Component {
public:
    static constexpr const char* PlayerScoreKey = "PlayerScore";

    int32_t totalScore = 0;
    int32_t totalCoinsEarned = 0;
    int32_t totalCashEarned = 0;
    int32_t totalXP = 0;
    int32_t enemyPoints = 50;
    int32_t tankPoints = 150;
    int32_t heliPoints = 150;
    int32_t destructionPoints = 30;
    int32_t enemyPtsEarned = 0;
    int32_t tankPtsEarned = 0;
    int32_t heliPtsEarned = 0;
    int32_t destructionPtsEarned = 0;

    static bool& isCreated(eng::World& world);
    // The selected level's rewards (cash, coins, XP) from the hub's level table; nothing when
    // the run has no table or the table has no such level.
    static std::optional<std::vector<int32_t>> selectedLevelBonus(eng::World& world);

    // Loads the reward figures of the selected level; without a record the previous level's
    // cash and XP stay.
    void calculateScores();
    int32_t getTotalScore() const { return totalScore; }
    int32_t getTotalCoinsEarned() const { return totalCoinsEarned; }
    int32_t getTotalXp() const { return totalXP; }
    // Resets the level's counters and sets the per-kill values for the selected level and mission.
    void SetScoresAccordingToLevel();
    // One defeated enemy: 0 soldier, 1 tank, 2 helicopter.
    void SetScores(int32_t enemyType);
    int32_t getPlayerScore() const;
    void resetAllScore() {}

    void awake() override;
};

}  // namespace yb
