// The mission reader's probing, double read, lookups and its refusal of a broken file; the
// level table's lookups and registration.
#include "game/core/GameController.h"
#include "game/data/MissionReader.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

class Reader : public TestWorld {
protected:
    MissionReader& reader() { return MissionReader::Instance(world()); }
    // stages(2) gives [{"stage":1},{"stage":2}]. The number ends up in stageMode, so the tests
    // below can tell by it which stage a lookup returned.
    static std::string stages(int n) {
        std::string s = "[";
        for (int i = 1; i <= n; ++i) {
            if (i > 1) s += ',';
            s += "{\"stage\":";
            s += std::to_string(i);
            s += '}';
        }
        s += ']';
        return s;
    }
};

TEST_F(Reader, ProbesUpToTheKeyCountAndPassesTheAds) {
    EXPECT_TRUE(reader().ReadFromResources(R"({"Mission1": {"MissionBriefings": "one"}, "Mission2": {"MissionBriefings": "two"},
                                                "Ads": {"Home": 3, "Pause": 1}})"));
    // The number of top-level keys sets the number of probes. Two missions and Ads make three, and
    // the probe for Mission3 finds nothing.
    EXPECT_EQ(world().log().count(":: Mission No:  "), 3u);
    EXPECT_TRUE(logged(":: Missions count 3"));
    ASSERT_EQ(reader().missionsList.size(), 2u);
    EXPECT_EQ(reader().missionsList[1].missionBriefings, "two");
    EXPECT_TRUE(logged(" Ads MAp 3"));
    EXPECT_EQ(reader().adsParser.Home, 3);
    EXPECT_EQ(reader().adsParser.Pause, 1);
}

TEST_F(Reader, GapsAndExtraKeysChangeWhatTheProbesFind) {
    // Mission1, Mission3, Ads: three probes reach Mission3; the two found become missions 1 and 2.
    reader().ReadFromResources(R"({"Mission1": {"MissionBriefings": "a"}, "Mission3": {"MissionBriefings": "c"}, "Ads": {}})");
    ASSERT_EQ(reader().missionsList.size(), 2u);
    EXPECT_EQ(reader().getMissionWithIndex(2)->missionBriefings, "c");
    // Reading appends to the list and the log keeps counting, so the second case needs a new world
    // to start from nothing.
    resetWorld();
    // Four keys: probes to Mission4, still two missions; a mission key that is no object is skipped.
    reader().ReadFromResources(R"({"Mission1": {}, "Mission2": {}, "Ads": {}, "Version": 2, "Mission4": 5})");
    // Five top-level keys give five probes, Mission1 to Mission5. Mission4 is found but holds a
    // number, so it adds no mission.
    EXPECT_EQ(world().log().count(":: Mission No:  "), 5u);
    EXPECT_EQ(reader().missionsList.size(), 2u);
}

TEST_F(Reader, ReadingTwiceAppends) {
    const char* file = R"({"Mission1": {"Stages": [{"Bonus": {"gold": 1, "cash": 200}}]}, "Mission2": {}})";
    reader().ReadFromResources(file);
    reader().ReadFromResources(file);
    // Two missions per read. A caller that reads a second file gets its missions after the first
    // ones, not in place of them.
    EXPECT_EQ(reader().missionsList.size(), 4u);
    EXPECT_TRUE(logged("######### Bonus list 200"));
}

TEST_F(Reader, NotJsonReadsNothing) {
    EXPECT_FALSE(reader().ReadFromResources("<html>404</html>"));
    EXPECT_TRUE(reader().missionsList.empty());
    EXPECT_EQ(reader().allMissions.count(), 0);
    // The ads codes keep their defaults when the text cannot be parsed.
    EXPECT_EQ(reader().adsParser.MainMenu, -1);
}

TEST_F(Reader, BrokenFileAddsNothingAndKeepsWhatWasRead) {
    reader().ReadFromResources(R"({"Mission1": {"Stages": [{"stage": 1}]}, "Ads": {"Home": 1}})");
    // Mission1 in this file is well formed; the text in a number key of Mission2 is what breaks
    // it. Nothing may be taken over piecemeal, so neither that good mission nor the Home value of
    // 4 may show afterwards.
    bool ok = reader().ReadFromResources(R"({"Mission1": {"Stages": [{"stage": 1}]},
                                              "Mission2": {"Stages": [{"stageTime": "soon"}]}, "Ads": {"Home": 4}})");
    EXPECT_FALSE(ok);
    EXPECT_EQ(reader().missionsList.size(), 1u);
    EXPECT_EQ(reader().adsParser.Home, 1);
    EXPECT_TRUE(reader().allMissions.ContainsProperty("Ads"));
    EXPECT_TRUE(logged("missions file rejected"));
}

TEST_F(Reader, LookupsAndCurrentSelection) {
    // The missions differ in length, five stages against three, so a stage number can be valid in
    // one and missing in the other.
    reader().ReadFromResources(R"({"Mission1": {"Stages": )" + stages(5) + R"(}, "Mission2": {"Stages": )" + stages(3) + "}}");
    MissionReader& r = reader();
    EXPECT_EQ(r.getMissionWithIndex(3), nullptr);
    // Missions are counted from 1, so 0 is out of range just like a number past the end.
    EXPECT_EQ(r.getMissionWithIndex(0), nullptr);
    EXPECT_EQ(r.getStageWithMissionandStageId(2, 3)->stageMode, 3);
    EXPECT_EQ(r.getStageWithMissionandStageId(2, 4), nullptr);
    EXPECT_EQ(r.getStageWithMissionandStageId(3, 1), nullptr);

    EXPECT_EQ(r.getStageWithId(7)->stageMode, 1);  // mission 1 taken as current; too few stages: stage 1
    EXPECT_EQ(r.getStageWithId(4)->stageMode, 4);
    EXPECT_EQ(r.getCurrentMission(), r.getMissionWithIndex(1));

    // An unknown number is logged but does not change the selection.
    r.setCurrentMission(9);
    EXPECT_TRUE(logged(" selected mission Numb 9"));
    EXPECT_EQ(r.getCurrentMission(), r.getMissionWithIndex(1));
    r.setCurrentMission(2);
    // After the change to mission 2 the current stage reads as its first one.
    EXPECT_EQ(r.getCurrentStage()->stageMode, 1);
    r.setCurrentStage(3);
    r.setCurrentStage(5);  // mission 2 has no stage 5: unchanged
    EXPECT_EQ(r.getCurrentStage()->stageMode, 3);
    // Stage 5 exists in mission 1 but not in mission 2, so falling back to stage 1 shows that the
    // lookup follows the current mission.
    EXPECT_EQ(r.getStageWithId(5)->stageMode, 1);
}

// The current records are writable: an element of the list becomes current in place (and
// survives the list growing), any other record is kept as a copy, null clears.
TEST_F(Reader, CurrentMissionAndStageCanBeSet) {
    reader().ReadFromResources(R"({"Mission1": {"Stages": )" + stages(5) + R"(}, "Mission2": {"Stages": )" + stages(3) + "}}");
    MissionReader& r = reader();
    r.currentMission(r.getMissionWithIndex(2));
    r.currentStage(r.getStageWithMissionandStageId(2, 3));
    r.ReadFromResources(R"({"Mission1": {}})");  // the list grows and moves
    // Both sides are fetched after the list has grown. Pointers taken before the read may no
    // longer be valid, so a caller should ask again as well.
    EXPECT_EQ(r.getCurrentMission(), r.getMissionWithIndex(2));
    EXPECT_EQ(r.getCurrentStage(), r.getStageWithMissionandStageId(2, 3));

    // A copy on the test's own stack, so its address is not that of a list element and the reader
    // has to keep a copy of the record.
    Mission outside = r.missionsList[0];
    outside.missionBriefings = "outside";
    r.currentMission(&outside);
    EXPECT_EQ(r.getCurrentMission()->missionBriefings, "outside");
    // The copy has the five stages of mission 1. Stage 4 would not be found in mission 2, which
    // was current before.
    EXPECT_EQ(r.setCurrentStage(4)->stageMode, 4);  // a stage of the outside mission
    r.setCurrentMission(1);
    EXPECT_EQ(r.getCurrentMission(), r.getMissionWithIndex(1));

    r.currentMission(nullptr);
    r.currentStage(nullptr);
    // The plain accessors report the cleared state as null. The get methods choose a default
    // instead, so the last check gets stage 1 of mission 1.
    EXPECT_EQ(r.currentMission(), nullptr);
    EXPECT_EQ(r.currentStage(), nullptr);
    EXPECT_EQ(r.getCurrentStage(), r.getStageWithMissionandStageId(1, 1));
}

// A file start-up may swap in only when it can stand for the missions; otherwise nothing changes.
TEST_F(Reader, OnlyAUsableFileIsReadInstead) {
    std::string why;
    EXPECT_FALSE(reader().ReadIfUsable(R"({"Version": 4, "Ads": {"Home": 2}})", why));
    EXPECT_EQ(why, "it holds no missions");
    EXPECT_FALSE(reader().allMissions.ContainsProperty("Version"));
    // The Ads part was valid by itself, but a refused file must not change the ads codes either:
    // Home stays 0 and does not become 2.
    EXPECT_EQ(reader().adsParser.Home, 0);
    // The text breaks off after one complete mission, and that mission must not be taken from it.
    EXPECT_FALSE(reader().ReadIfUsable(R"({"Mission1": {"Stages": [{"stage": 1}]}, "Mis)", why));
    // rfind with position 0 tests whether the text starts with these words; the detail after the
    // bracket is left open.
    EXPECT_EQ(why.rfind("it is not JSON (", 0), 0u) << why;
    EXPECT_TRUE(reader().ReadIfUsable(R"({"Mission1": {"Stages": [{"stage": 1}]}, "Ads": {"Home": 2}})", why));
    EXPECT_EQ(reader().missionsList.size(), 1u);
    EXPECT_EQ(reader().adsParser.Home, 2);
}

TEST_F(Reader, NoMissionsMeansNothingCurrent) {
    // The fallback to the first mission and stage must give null on an empty list and not reach
    // for an element that is not there.
    EXPECT_EQ(reader().getCurrentMission(), nullptr);
    EXPECT_EQ(reader().getCurrentStage(), nullptr);
    EXPECT_EQ(reader().getStageWithId(1), nullptr);
}

// --- The level table ----------------------------------------------------------------------------------

TEST_F(Reader, LevelTableLookups) {
    auto* table = make("Data")->addComponent<ZrGameDataLoaderInspector>();
    table->mission.resize(1);
    table->mission[0].levels.resize(22);
    // Vector index 21 is level 22, because the lookups count from 1. Level 22 is thus the last one
    // found, while 23 and 0 give null.
    table->mission[0].levels[21].lvlBriefings = "last";
    EXPECT_EQ(table->GetMissionWithIndex(2), nullptr);
    EXPECT_EQ(table->GetMissionWithIndex(0), nullptr);
    EXPECT_EQ(table->GetMissionWithIndex(1)->GetLevelFromInspector(22)->lvlBriefings, "last");
    EXPECT_EQ(table->GetMissionWithIndex(1)->GetLevelFromInspector(23), nullptr);
    EXPECT_EQ(table->level(1, 0), nullptr);
}

TEST_F(Reader, LevelTableRegistersOnceAndSurvives) {
    auto* first = make("Data")->addComponent<ZrGameDataLoaderInspector>();
    // No frame has run yet, so the table must register with the hub while it is being added.
    EXPECT_EQ(GameController::Instance(world()).zrGameDataLoader.get(), first);
    auto* second = make("Data again")->addComponent<ZrGameDataLoaderInspector>();
    EXPECT_FALSE(second->gameObject().activeSelf());  // removed at once
    EXPECT_EQ(GameController::Instance(world()).zrGameDataLoader.get(), first);
    EXPECT_TRUE(first->gameObject().survivesSceneChange());
    // The frame lets the removal of the second object finish, so the search has only the first
    // table to find.
    frames(1);
    EXPECT_EQ(world().findObjectOfType<ZrGameDataLoaderInspector>(true), first);
}

}  // namespace
