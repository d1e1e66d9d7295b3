// Scoring: per-kill values by level and mission, kill counting, registration.
#include "game/core/GameController.h"
#include "game/level/ScoreManager.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// Checks the score manager against the mission and level selected in the hub: the value of a kill,
// the points added up by kill type, and the rewards read from the level table. A test selects
// first, then fetches the manager through scores() and asks it to read the selection, since the
// manager does not follow later changes by itself.
class ScoreKills : public testing_support::TestWorld {
protected:
    ScoreManager& scores() {
        // Created on first use and then reused, so repeated calls in a test work on the same
        // manager and its running figures.
        if (!scores_) {
            scores_ = make("Scores")->addComponent<ScoreManager>();
            frames(1);
        }
        return *scores_;
    }
    void select(int mission, int level) {
        auto& hub = GameController::Instance(world());
        hub.SelectedMission = mission;
        hub.SelectedLevel = level;
    }
    ScoreManager* scores_ = nullptr;
};

struct LevelCase {
    int mission, level;
    int enemy, tank, heli, destruction;
};

class ScoreLevelTable : public ScoreKills, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ScoreLevelTable, SetsPerKillValues) {
    const auto& c = GetParam();
    select(c.mission, c.level);
    auto& s = scores();
    // A leftover from an earlier level, planted to show that setting the values also clears the
    // points earned.
    s.enemyPtsEarned = 99;
    s.SetScoresAccordingToLevel();
    EXPECT_EQ(s.enemyPoints, c.enemy);
    EXPECT_EQ(s.tankPoints, c.tank);
    EXPECT_EQ(s.heliPoints, c.heli);
    EXPECT_EQ(s.destructionPoints, c.destruction);
    EXPECT_EQ(s.enemyPtsEarned, 0);
}

// Rows sit on both sides of the step from level 5 to 6. Mission 2, level 9 gives 54 for an enemy,
// 14 more than mission 1, level 6, while the other values are equal.
INSTANTIATE_TEST_SUITE_P(ScoreByLevel, ScoreLevelTable,
                         ::testing::Values(LevelCase{1, 1, 30, 60, 60, 30}, LevelCase{1, 5, 30, 60, 60, 30},
                                           LevelCase{1, 6, 40, 80, 100, 40}, LevelCase{2, 9, 54, 80, 100, 40},
                                           LevelCase{3, 12, 88, 90, 110, 40},
                                           // beyond the table the constructor values stay
                                           LevelCase{1, 13, 50, 150, 150, 30}));

// The bonus is added to the current value instead of being set, so two calls in mission 2 give 50
// + 14 + 14 = 78. Beyond the table, one call per level is the rule.
TEST_F(ScoreKills, HighLevelsAddTheMissionBonusAgainOnEveryCall) {
    select(2, 15);
    auto& s = scores();
    s.SetScoresAccordingToLevel();
    s.SetScoresAccordingToLevel();
    EXPECT_EQ(s.enemyPoints, 50 + 14 + 14);
}

TEST_F(ScoreKills, KillsAddByTypeAndUnknownTypesAddNothing) {
    select(1, 1);
    auto& s = scores();
    s.SetScoresAccordingToLevel();
    // Type 0 comes twice at 30 each, types 1 and 2 once at 60, so all three sums are 60. 7 and -1
    // match no type. Kills do not touch the total or the player score.
    for (int type : {0, 0, 1, 2, 7, -1}) s.SetScores(type);
    EXPECT_EQ(s.enemyPtsEarned, 60);
    EXPECT_EQ(s.tankPtsEarned, 60);
    EXPECT_EQ(s.heliPtsEarned, 60);
    EXPECT_EQ(s.getTotalScore(), 0);
    EXPECT_EQ(s.getPlayerScore(), 0);
}

TEST_F(ScoreKills, IsALongLivedManager) {
    auto& s = scores();
    EXPECT_EQ(GameController::Instance(world()).scoreManager.get(), &s);
    // A second manager must be gone within two frames, leaving one in the world.
    make("Second")->addComponent<ScoreManager>();
    frames(2);
    EXPECT_EQ(world().findObjectsOfType<ScoreManager>().size(), 1u);
}

}  // namespace

#include "game/data/ZrGameDataLoaderInspector.h"

namespace {

class ScoreRewards : public ScoreKills {
protected:
    // A level table of one mission whose level 2 pays 100 cash, 20 coins and 50 XP.
    void withTable() {
        auto* table = make("LevelTable")->addComponent<ZrGameDataLoaderInspector>();
        table->mission.resize(1);
        table->mission[0].levels.resize(2);
        table->mission[0].levels[1].bonusList = {100, 20, 50};
        frames(1);
    }
};

TEST_F(ScoreRewards, ReadsTheSelectedLevelAndKeepsThePreviousFiguresWithoutARecord) {
    withTable();
    select(1, 2);
    auto& s = scores();
    s.calculateScores();
    EXPECT_EQ(s.totalCashEarned, 100);
    EXPECT_EQ(s.getTotalCoinsEarned(), 20);
    EXPECT_EQ(s.getTotalXp(), 50);
    select(2, 1);  // no such mission in the table
    s.calculateScores();
    EXPECT_EQ(s.totalCashEarned, 100);
    EXPECT_EQ(s.getTotalXp(), 50);
    // Coins behave differently from cash and XP: without a record they drop to 0, while the other
    // two keep 100 and 50.
    EXPECT_EQ(s.getTotalCoinsEarned(), 0);
}

}  // namespace
