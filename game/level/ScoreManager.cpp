/*
 * Supplies the figures behind a level's reward and its kill points, all chosen by the hub's
 * selected mission and level. The calculateScores step copies the level's reward list into cash,
 * coins and XP. SetScoresAccordingToLevel picks the value of each kill and clears the counters, so
 * it belongs before the level's first SetScores call.
 */
#include "game/level/ScoreManager.h"

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/core/LongLivedManager.h"
#include "game/data/ZrGameDataLoaderInspector.h"

namespace yb {

namespace {
constexpr int32_t EnemyPointsPerMission = 14;

// Points for each kind of kill over a range of levels, both ends included; the ranges in the table
// do not overlap.
struct KillValues {
    int32_t fromLevel, toLevel;
    int32_t enemy, tank, heli, destruction;
};
constexpr KillValues KillTable[] = {
    {1, 5, 30, 60, 60, 30},
    {6, 9, 40, 80, 100, 40},
    {10, 12, 60, 90, 110, 40},
};

enum EnemyType : int32_t { Soldier = 0, Tank = 1, Helicopter = 2 };
}  // namespace

bool& ScoreManager::isCreated(eng::World& world) { return yb::isCreated<ScoreManager>(world); }

void ScoreManager::awake() { registerLongLived(*this, &GameController::scoreManager, DuplicateRemoval::EndOfFrame); }

// The list is returned as a copy. An empty result means no table or no record, while a record
// without rewards gives an empty list.
std::optional<std::vector<int32_t>> ScoreManager::selectedLevelBonus(eng::World& world) {
    const auto& hub = GameController::Instance(world);
    const ZrGameDataLoaderInspector* table = hub.zrGameDataLoader.get();
    if (!table) return std::nullopt;
    const LevelFromInspector* level = table->level(hub.SelectedMission, hub.SelectedLevel);
    if (!level) return std::nullopt;
    return level->bonusList;
}

void ScoreManager::calculateScores() {
    totalScore = 0;
    totalCoinsEarned = 0;
    auto bonus = selectedLevelBonus(world());
    if (!bonus) return;
    // A record with fewer than three rewards pays nothing for the missing ones.
    const auto at = [&](size_t i) { return i < bonus->size() ? (*bonus)[i] : 0; };
    // The order in the list is fixed: {200, 5} gives 200 cash, 5 coins and 0 XP.
    totalCashEarned = at(0);
    totalCoinsEarned = at(1);
    totalXP = at(2);
}

void ScoreManager::SetScoresAccordingToLevel() {
    totalScore = 0;
    totalCoinsEarned = 0;
    enemyPtsEarned = tankPtsEarned = heliPtsEarned = destructionPtsEarned = 0;
    const auto& hub = GameController::Instance(world());
    for (const auto& row : KillTable) {
        if (hub.SelectedLevel < row.fromLevel || hub.SelectedLevel > row.toLevel) continue;
        enemyPoints = row.enemy;
        tankPoints = row.tank;
        heliPoints = row.heli;
        destructionPoints = row.destruction;
    }
    // Only soldiers gain from the mission: level 7 in mission 3 gives 40 + 14 * 2 = 68, and
    // mission 1 adds nothing.
    enemyPoints += EnemyPointsPerMission * (hub.SelectedMission - 1);
}

// Adds to the counter of the matching type; an unknown type adds to none.
void ScoreManager::SetScores(int32_t enemyType) {
    totalScore = 0;
    if (enemyType == Helicopter) heliPtsEarned += heliPoints;
    else if (enemyType == Tank) tankPtsEarned += tankPoints;
    else if (enemyType == Soldier) enemyPtsEarned += enemyPoints;
}

int32_t ScoreManager::getPlayerScore() const { return world().prefs().getInt(PlayerScoreKey, 0); }

}  // namespace yb
