// The mission records built from their maps: which keys they read, the defaults for null, the
// failure lines for a missing map, and a broken number raising to the reader.
#include <gtest/gtest.h>

#include <functional>

#include "engine/services/Log.h"
#include "game/data/AdsParser.h"
#include "game/data/Mission.h"
#include "game/data/ZRMap.h"

using namespace yb;

namespace {

// The records need only a map and a log, so these tests run without a game world.
class Records : public ::testing::Test {
protected:
    // Capturing starts before a record is built, because the tests read back the lines the
    // constructors write.
    Records() { log.setCapture(true); }
    ZRMap map(const char* json) { return ZRMap::Parse(json, &log); }
    // The map is gone when this returns, so the tests rely on a Stage holding its own values and
    // no pointers into the map.
    Stage stage(const char* json) {
        ZRMap m = map(json);
        return Stage(&m, log);
    }
    eng::Log log;
};

TEST_F(Records, StageWithOnlyTimeKeepsInitialValues) {
    Stage s = stage(R"({"stageTime": 90})");
    EXPECT_EQ(s.stageTime, 90.0f);
    // A missing key is not the same as a null one: without the key saveMeTime stays 0, while null
    // gives the 5 checked in the next test.
    EXPECT_EQ(s.saveMeTime, 0.0f);
    EXPECT_EQ(s.bonus, 0);
    EXPECT_EQ(s.fpsY, 0.0f);
    EXPECT_TRUE(s.bonusList.empty());
    EXPECT_TRUE(s.tasks.empty());
    EXPECT_TRUE(s.levelFailedStrings.empty());
    EXPECT_FALSE(s.levelOrganiserMeta.has_value());
}

TEST_F(Records, StageNullValuesTakeTheTableDefaults) {
    Stage s = stage(R"({"stageBriefings": null, "stageTime": null, "saveMeTime": null, "fpsY": null, "bonus": null,
                        "bonusCoins": null, "buyPrice": null, "saveMeCost": null, "timeForWaveGeneration": null,
                        "timeDecreasingFactor": null, "stage": "hard"})");
    EXPECT_EQ(s.stageBriefings, "");
    EXPECT_EQ(s.stageTime, 60.0f);
    EXPECT_EQ(s.saveMeTime, 5.0f);
    EXPECT_EQ(s.fpsY, 3.0f);
    EXPECT_EQ(s.bonus, 100);
    EXPECT_EQ(s.bonusCoins, 1);
    EXPECT_EQ(s.buyPrice, 10);
    EXPECT_EQ(s.saveMeCost, 2);
    EXPECT_EQ(s.timeForWaveGeneration, 60.0f);
    EXPECT_EQ(s.timeDecreasingFactor, 10.0f);
    EXPECT_EQ(s.stageMode, 0);  // an integer key that does not convert: logged, default
    // Only the text in "stage" fails to convert. The null values take their defaults without
    // logging this line.
    EXPECT_EQ(log.count("Exception while converting to int: "), 1u);
}

TEST_F(Records, StageListsPositionAndBonus) {
    Stage s = stage(R"({"stageBriefings": 12, "playerPosX": 1, "playerPosY": 2.5, "playerPosZ": -3,
                        "Bonus": {"cash": 50, "xp": 10},
                        "LevelFailedStrings": [{"failedText": "Down!"}, {"other": 1}, {"failedText": 7}],
                        "Tasks": [{"objectives": "Beat 5", "count": 5}, {"name": "n", "type": null}],
                        "PlayerMeta": {"index": 2}})");
    // A number in a text key is turned into its text form.
    EXPECT_EQ(s.stageBriefings, "12");
    EXPECT_EQ(s.playerPos, eng::Vec3(1.0f, 2.5f, -3.0f));
    EXPECT_EQ(s.bonusList, (std::vector<int32_t>{50, 10}));  // cash first when gold is absent
    // The entry without failedText is left out and the number 7 becomes text, so three entries
    // give two strings. The log line checked below counts the three entries.
    EXPECT_EQ(s.levelFailedStrings, (std::vector<std::string>{"Down!", "7"}));
    ASSERT_EQ(s.tasks.size(), 2u);
    EXPECT_EQ(s.tasks[0].objectives, "Beat 5");
    EXPECT_EQ(s.tasks[0].count, 5);
    // The first task has no type and stays at 0; the second has a null type and gets 1.
    EXPECT_EQ(s.tasks[0].type, 0);
    EXPECT_EQ(s.tasks[1].type, 1);
    EXPECT_TRUE(log.contains(" a iss 2"));
    EXPECT_TRUE(log.contains("zr ::  levelFailedString 3"));
    EXPECT_TRUE(log.contains("zr :: bonus exist"));
}

TEST_F(Records, PlayerPositionNeedsAllThreeKeys) {
    Stage s = stage(R"({"playerPosX": 4, "playerPosY": 5})");
    // Without playerPosZ the two values present are ignored as well: the result is the zero vector
    // and not (4, 5, 0).
    EXPECT_EQ(s.playerPos, eng::Vec3(0.0f));
    ZRMap m = map(R"({"playerPosX": 1, "playerPosZ": 1, "Stages": []})");
    Mission mission(&m, log);
    EXPECT_EQ(mission.playerPos, eng::Vec3(0.0f));
    EXPECT_TRUE(mission.stages.empty());
}

TEST_F(Records, MissionReadsItsKeysAndStages) {
    ZRMap m = map(R"({"MissionBriefings": "Yard", "MissionBonusPoints": 500, "isTimeDependent": 1, "totalEnemies": 40,
                      "missionMode": 2, "fpsY": null, "timeForWaveGeneration": 45, "timeDecreasingFactor": 2.5,
                      "Stages": [{"stageTime": 120}, null, {"bonus": 7}]})");
    Mission mission(&m, log);
    EXPECT_EQ(mission.missionBriefings, "Yard");
    EXPECT_EQ(mission.missionBonusPoints, 500);
    EXPECT_EQ(mission.isTimeDependent, 1);
    EXPECT_EQ(mission.totalEnemies, 40);
    EXPECT_EQ(mission.missionMode, 2);
    EXPECT_EQ(mission.fpsY, 3.0f);
    EXPECT_EQ(mission.timeForWaveGeneration, 45.0f);
    EXPECT_EQ(mission.timeDecreasingFactor, 2.5f);
    // The null entry still takes a place in the list. If it were dropped, the stage with bonus 7
    // would move from third to second and be found under the wrong number.
    ASSERT_EQ(mission.stages.size(), 3u);
    EXPECT_EQ(mission.stages[0].stageTime, 120.0f);
    EXPECT_EQ(mission.stages[2].bonus, 7);
}

TEST_F(Records, EnemyGroupsAndModels) {
    ZRMap m = map(R"({"shouldReadMeta": "yes", "totalEnemies": 5, "tankEnemies": 3,
                      "soldierEnemies": {"enemiesCount": 5, "totalWaves": null,
                        "initialMeta": [{"id": 0, "prefabName": "Thug", "health": "x", "damage": 4, "speed": 1.5}],
                        "wavesMeta": [{"id": "2", "delayTime": null}],
                        "waveGenerationCount": [{"count": 2}, {"none": 1}, {"count": 3}],
                        "enemiesInWave": [{"count": 2}, {"count": 3}]}})");
    LevelOrganiserMeta o(&m, log);
    // The flag is given as the text "yes" and reads as true.
    EXPECT_TRUE(o.shouldReadMeta);
    EXPECT_EQ(o.totalEnemies, 5);
    ASSERT_TRUE(o.soldiersMeta);
    ASSERT_TRUE(o.tankEnemies);  // present but not an object: made from nothing
    // A group whose key is absent has no object at all, so code using these pointers must test
    // them first.
    EXPECT_FALSE(o.heliEnemies);
    EXPECT_FALSE(o.humveeEnemies);
    EXPECT_TRUE(log.contains(" Zr :: enemy Details null"));
    EXPECT_EQ(o.tankEnemies->enemiesCount, 0);

    const LevelEnemiesMeta& g = *o.soldiersMeta;
    EXPECT_EQ(g.enemiesCount, 5);
    // initialCount is absent and stays 0, while totalWaves is null and becomes 1.
    EXPECT_EQ(g.initialCount, 0);
    EXPECT_EQ(g.totalWaves, 1);
    // The middle entry has no count and is skipped, giving 2 and 3. The log line checked below
    // reports the three entries of the source list.
    EXPECT_EQ(g.waveGenerationCount, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(g.enemiesInWaveArray, (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(log.contains("waveGenerationCountIList 3"));

    ASSERT_EQ(g.initialMeta.size(), 1u);
    const EnemyModelMeta& thug = g.initialMeta[0];
    // Ids are kept as text, so the number 0 in the file becomes "0".
    EXPECT_EQ(thug.modelMetaId, "0");
    EXPECT_EQ(thug.modelName, "Thug");
    EXPECT_EQ(thug.health, 10);  // "x" is no integer: logged, default
    EXPECT_EQ(log.count("Exception while converting to int: "), 1u);
    EXPECT_EQ(thug.damage, 4.0f);
    EXPECT_EQ(thug.speed, 1.5f);
    EXPECT_EQ(thug.attackTime, 0.0f);  // a model from a map starts at zero
    EXPECT_TRUE(log.contains(":: Float value speed 1.5"));
    ASSERT_EQ(g.wavesMeta.size(), 1u);
    // A null delay gives 8, which differs from the 4 of a model built without a map.
    EXPECT_EQ(g.wavesMeta[0].delayTime, 8.0f);

    // A model built without arguments starts with a full set of usable values, whereas one built
    // from a map starts at zero and takes what the map holds.
    EnemyModelMeta stand;
    EXPECT_EQ(stand.modelMetaId, "1_2_1");
    EXPECT_EQ(stand.modelName, "Dummy");
    EXPECT_EQ(stand.health, 100);
    EXPECT_EQ(stand.attackTime, 10.0f);
    EXPECT_EQ(stand.delayTime, 4.0f);
    // The copied health is the fallback value 10 that thug got for its unreadable text, not the
    // 100 that stand began with.
    stand.CopyMeta(thug);
    EXPECT_EQ(stand.modelName, "Thug");
    EXPECT_EQ(stand.health, 10);
}

TEST_F(Records, NumberKeyHoldingTextRaises) {
    // Text in these keys raises, unlike the integer keys above that log a line and take a default.
    // The error comes from the stage itself, from a key beside a valid task list, and from a wave
    // model three levels down, and must pass through the outer constructors each time.
    for (const char* json : {R"({"stageTime": "long"})", R"({"Tasks": [{"count": 1}], "rotationX": "x"})",
                             R"({"levelOrganiserMeta": {"soldierEnemies": {"wavesMeta": [{"damage": "hard"}]}}})"}) {
        ZRMap m = map(json);
        EXPECT_THROW(Stage(&m, log), ZRMapError) << json;
    }
}

TEST_F(Records, MissingMapLogsOneLineAndLeavesDefaults) {
    // Each entry pairs a constructor call on a null map with the one line it must log. The object
    // is thrown away at once; only the log is looked at.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { Mission(nullptr, log); }, "Mission :: constructor : Mission map is null"},
        {[&] { Stage(nullptr, log); }, "stage :: constructor : Mission map is null"},
        {[&] { Task(nullptr, log); }, "Mission :: Stage :: tasks :: constructor : enemy map is null"},
        {[&] { LevelOrganiserMeta(nullptr, log); },
         "Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null"},
        {[&] { LevelEnemiesMeta(nullptr, log); }, " Zr :: enemy Details null"},
        {[&] { EnemyModelMeta(nullptr, log); }, "Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null"},
    };
    for (const auto& [make, line] : cases) {
        // Clears the previous case's line, so the count of 1 below belongs to this case alone.
        log.clear();
        make();
        // An assertion and not an expectation, because the next line reads element 0.
        ASSERT_EQ(log.captured().size(), 1u) << line;
        EXPECT_EQ(log.captured()[0].text, line);
    }
    EnemyModelMeta none(nullptr, log);
    // A null map leaves health at 0, as for a model built from a map, and not at the 100 of one
    // built without arguments.
    EXPECT_EQ(none.health, 0);
}

TEST_F(Records, TaskCopyRestartsTheCount) {
    ZRMap m = map(R"({"objectives": "Win", "name": "first", "type": 3, "count": 4})");
    Task source(&m, log);
    // Progress made on the source must not travel with the copy: neither this count of 2 nor the
    // completed mark may show up there.
    source.currentCount = 2;
    source.isCompleted = true;
    Task copy;
    copy.name = "mine";
    copy.currentCount = 9;
    copy.copyConstructor(&source, log);
    EXPECT_EQ(copy.objectives, "Win");
    EXPECT_EQ(copy.type, 3);
    EXPECT_EQ(copy.count, 4);
    // The copy's own earlier count of 9 is cleared too, so it starts over at 0 of 4.
    EXPECT_EQ(copy.currentCount, 0);
    // The name is not part of the copy: "mine" stays and "first" is not taken over.
    EXPECT_EQ(copy.name, "mine");
    EXPECT_FALSE(copy.isCompleted);
    // A null source only logs a line; the values copied before are kept.
    copy.copyConstructor(nullptr, log);
    EXPECT_TRUE(log.contains("Mission :: Stage :: tasks :: constructor :task is null"));
    EXPECT_EQ(copy.count, 4);
}

TEST_F(Records, AdsCodes) {
    AdsParser none;
    none.SetInitials(nullptr, log);
    EXPECT_TRUE(log.contains("ads :: constructor : ads map is null"));
    // The defaults differ from code to code: without a map MainMenu is -1 and GameOver is 1.
    EXPECT_EQ(none.MainMenu, -1);
    EXPECT_EQ(none.GameOver, 1);

    ZRMap m = map(R"({"Pause": "x", "Home": 2.0, "MainMenu": 1, "Exit": null, "Unknown": 5})");
    AdsParser ads;
    ads.SetInitials(&m, log);
    // Text that is no number gives -1, and so does the null for Exit. A value like 2.0 is accepted
    // as the integer 2, and the unknown key does not disturb the rest.
    EXPECT_EQ(ads.Pause, -1);
    EXPECT_EQ(ads.Home, 2);
    EXPECT_EQ(ads.MainMenu, 1);
    EXPECT_EQ(ads.Exit, -1);
    EXPECT_EQ(ads.LevelClear, 1);  // missing keys keep their defaults
    EXPECT_EQ(ads.LevelSelection, -1);
    EXPECT_EQ(ads.LoadingGamePlay, 0);
}

}  // namespace
