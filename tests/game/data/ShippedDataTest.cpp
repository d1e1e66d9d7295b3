// The shipped missions file and level table: complete, consistent with each other, and rising
// in difficulty and reward through each mission.
#include <algorithm>
#include <set>

#include "content/DataContent.h"
#include "game/data/MissionReader.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

// The missions file and the level table are both held to these two sizes, and the tests index with
// them. If the data gains a mission or a level, these have to change along with it.
constexpr size_t Missions = 3;
constexpr size_t Levels = 22;
constexpr int MaxWave = 3;  // the wave system wakes three enemies when a wave opens

// gtest builds a new fixture object for each test, so a test that needs parsed missions calls
// read() itself and does not rely on an earlier one.
class ShippedData : public TestWorld {
protected:
    // A missing resource comes back as an empty string, so a caller that compares texts has to
    // rule out the empty case first.
    std::string text(const char* name) { return world().resources().loadText(name).value_or(""); }
    // A failed parse is recorded but does not end the test, so the stage test asserts the list
    // sizes before it indexes into them.
    MissionReader& read() {
        MissionReader& r = MissionReader::Instance(world());
        EXPECT_TRUE(r.ReadFromResources(text("MissionsMeta/Missions")));
        return r;
    }
};

TEST_F(ShippedData, AllThreeCopiesAreTheSameFile) {
    const std::string shipped = text("MissionsMeta/Missions");
    // Without this stop, three missing files would all read as empty strings and pass the
    // comparisons below.
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(text("MissionsMeta/MissionsDownloaded"), shipped);
    EXPECT_EQ(text("Missions"), shipped);
    MissionReader& r = read();
    // The fallback of 0 differs from the expected 1, so a file without the key fails here too.
    EXPECT_EQ(r.allMissions.GetIntValueForKey("Version", 0), 1);
    ASSERT_TRUE(r.allMissions.Item("Ads"));
    EXPECT_EQ(r.allMissions.Item("Ads")->count(), 12);
    EXPECT_FALSE(logged("Exception while converting"));
}

// Each stage holds one enemy group per kind: thugs, blockers, heavy hitters.
TEST_F(ShippedData, StagesHaveEveryPartAndWavesAddUp) {
    MissionReader& r = read();
    ASSERT_EQ(r.missionsList.size(), Missions);
    // The order must match `groups` below, since one index k reads both: 0 pairs EnemyThug with
    // soldiersMeta, 1 pairs EnemyBlocker with tankEnemies, 2 pairs EnemyBruiser with heliEnemies.
    const std::pair<const char*, const char*> kinds[] = {{"0", "EnemyThug"}, {"1", "EnemyBlocker"}, {"2", "EnemyBruiser"}};
    for (size_t m = 0; m < Missions; ++m) {
        const Mission& mission = r.missionsList[m];
        ASSERT_EQ(mission.stages.size(), Levels);
        EXPECT_FALSE(mission.missionBriefings.empty());
        // Starting at 1 makes the first stage need at least one wave. Both values are set anew for
        // each mission, so the wave count may drop where a new mission begins but not inside one.
        int previousWaves = 1, missionEnemies = 0;
        for (size_t s = 0; s < Levels; ++s) {
            const Stage& st = mission.stages[s];
            SCOPED_TRACE("mission " + std::to_string(m + 1) + " stage " + std::to_string(s + 1));
            EXPECT_FALSE(st.stageBriefings.empty());
            EXPECT_EQ(st.bonusList.size(), 3u);
            EXPECT_FALSE(st.levelFailedStrings.empty());
            EXPECT_FALSE(st.tasks.empty());
            EXPECT_EQ(st.stageTime, 300.0f);
            ASSERT_TRUE(st.levelOrganiserMeta);
            const LevelOrganiserMeta& o = *st.levelOrganiserMeta;
            ASSERT_TRUE(o.soldiersMeta && o.tankEnemies && o.heliEnemies);
            const LevelEnemiesMeta* groups[] = {&*o.soldiersMeta, &*o.tankEnemies, &*o.heliEnemies};
            // The first group's wave count is the yardstick: the other groups must give the same
            // number and have arrays of that length, even if they add no enemies.
            const int waves = groups[0]->totalWaves;
            EXPECT_GE(waves, previousWaves);
            EXPECT_LE(waves, 4);
            previousWaves = waves;
            // Adds the three groups up wave by wave. With per-wave counts {2,1}, {1,0} and {0,1}
            // it ends as {3,2}, and `total` as 5.
            std::vector<int> perWave(static_cast<size_t>(waves), 0);
            int total = 0;
            for (size_t k = 0; k < 3; ++k) {
                const LevelEnemiesMeta& g = *groups[k];
                EXPECT_EQ(g.totalWaves, waves);
                ASSERT_EQ(g.enemiesInWaveArray.size(), static_cast<size_t>(waves));
                ASSERT_EQ(g.waveGenerationCount.size(), static_cast<size_t>(waves));
                int sum = 0;
                for (int w = 0; w < waves; ++w) {
                    perWave[static_cast<size_t>(w)] += g.enemiesInWaveArray[static_cast<size_t>(w)];
                    sum += g.enemiesInWaveArray[static_cast<size_t>(w)];
                }
                EXPECT_EQ(g.enemiesCount, sum);
                // The opening enemies are the first wave's share of enemiesCount, not an addition
                // to it.
                EXPECT_EQ(g.initialCount, g.enemiesInWaveArray[0]);
                total += sum;
                // A group may have no enemies in a stage. It then needs no opening entry, and the
                // checks below, which read initialMeta[0], would not apply.
                if (sum == 0) continue;
                ASSERT_EQ(g.initialMeta.size(), 1u);
                // Opening and later entries go through the same checks, so a group cannot change
                // its kind of enemy between waves.
                for (const auto* list : {&g.initialMeta, &g.wavesMeta})
                    for (const EnemyModelMeta& e : *list) {
                        EXPECT_EQ(e.modelMetaId, kinds[k].first);
                        EXPECT_EQ(e.modelName, kinds[k].second);
                        EXPECT_GT(e.health, 0);
                        EXPECT_GT(e.damage, 0.0f);
                        EXPECT_GT(e.attackTime, 0.0f);
                    }
                if (!g.wavesMeta.empty()) {
                    EXPECT_GT(g.wavesMeta[0].health, g.initialMeta[0].health);  // the boss
                }
            }
            // The limits hold for the three groups together: one thug, one blocker and one bruiser
            // already fill a wave.
            for (int n : perWave) {
                EXPECT_GE(n, 1);
                EXPECT_LE(n, MaxWave);
            }
            // The file stores the total for the stage, its organiser and the mission. Each is
            // compared with the sum rebuilt from the wave arrays, so editing one wave means
            // updating all three.
            EXPECT_EQ(total, st.totalEnemies);
            EXPECT_EQ(total, o.totalEnemies);
            missionEnemies += total;
        }
        EXPECT_EQ(mission.totalEnemies, missionEnemies);
        // The last stage of a mission must have a later-wave entry in the bruiser group, the kind
        // of entry the boss check above looks at.
        EXPECT_FALSE(mission.stages.back().levelOrganiserMeta->heliEnemies->wavesMeta.empty());
    }
}

// The thug of each stage: health and damage never fall, stage to stage and mission to mission.
TEST_F(ShippedData, EnemiesGrowStrongerThroughTheGame) {
    MissionReader& r = read();
    // Both values live outside the loops, so the first thug of mission 2 is measured against the
    // last one of mission 1.
    int health = 0;
    float damage = 0.0f;
    for (const Mission& mission : r.missionsList)
        for (const Stage& st : mission.stages) {
            const auto& thugs = st.levelOrganiserMeta->soldiersMeta->initialMeta;
            // A stage without opening thugs leaves the values as they are, and the next stage that
            // has some is compared with the last one that did.
            if (thugs.empty()) continue;
            EXPECT_GE(thugs[0].health, health);
            EXPECT_GE(thugs[0].damage, damage);
            health = thugs[0].health;
            damage = thugs[0].damage;
        }
    // The loop accepts equal values, so a flat table would pass it. This asks for real growth: if
    // the first thug has 40 health, the last needs at least 81.
    EXPECT_GT(health, r.missionsList[0].stages[0].levelOrganiserMeta->soldiersMeta->initialMeta[0].health * 2);
}

TEST_F(ShippedData, LevelTableMatchesTheMissionsAndRewardsRise) {
    MissionReader& r = read();
    // The table is filled directly on a bare object, so the start-up scene is not needed to check
    // its content.
    auto* table = make("Data")->addComponent<ZrGameDataLoaderInspector>();
    ASSERT_TRUE(content::fillLevelTable(world(), *table));
    ASSERT_EQ(table->mission.size(), Missions);
    // The lookups by mission and level take ids that start at 1, unlike the vector indexes used in
    // the tests above.
    for (int32_t m = 1; m <= static_cast<int32_t>(Missions); ++m) {
        ASSERT_EQ(table->GetMissionWithIndex(m)->levels.size(), Levels);
        // Reset for each mission, so rewards have to rise within a mission but may start lower in
        // the next.
        std::vector<int32_t> previous = {0, 0, 0};
        for (int32_t l = 1; l <= static_cast<int32_t>(Levels); ++l) {
            SCOPED_TRACE("mission " + std::to_string(m) + " level " + std::to_string(l));
            const LevelFromInspector* level = table->level(m, l);
            ASSERT_NE(level, nullptr);
            EXPECT_FALSE(level->lvlBriefings.empty());
            EXPECT_EQ(level->lvlTime, 300.0f);
            EXPECT_GT(level->saveMeCost, 0);
            ASSERT_EQ(level->bonusList.size(), 3u);
            for (size_t i = 0; i < 3; ++i) EXPECT_GE(level->bonusList[i], previous[i]);
            EXPECT_GT(level->bonusList[0], previous[0]);  // cash rises every level
            previous = level->bonusList;
            // The missions file's "Bonus" holds gold, cash, xp; the table cash, coins, XP.
            const Stage* stage = r.getStageWithMissionandStageId(m, l);
            ASSERT_NE(stage, nullptr);
            // The first two places are swapped between the sources: a table row {100, 2, 50} must
            // match a stage's {2, 100, 50}.
            EXPECT_EQ(stage->bonusList, (std::vector<int32_t>{level->bonusList[1], level->bonusList[0], level->bonusList[2]}));
            EXPECT_EQ(stage->saveMeCost, level->saveMeCost);
        }
    }
}

}  // namespace
