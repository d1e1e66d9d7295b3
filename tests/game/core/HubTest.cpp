// The hub: progress load and unlock, the singleton holder, manager registration, events, shared keys.
#include <vector>

#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/core/LongLivedManager.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

class Hub : public TestWorld {
protected:
    GameController& hub() { return GameController::Instance(world()); }
    // Stores the progress, lets the hub load it on its first frame.
    GameController& hubWithProgress(const char* stored) {
        // A null argument leaves the key unset, which is the state of a first launch.
        if (stored) world().prefs().setString("unlockedMissions", stored);
        GameController& h = hub();
        frames(1);
        return h;
    }
};

TEST_F(Hub, FirstLaunchWritesOneOne) {
    auto& h = hubWithProgress(nullptr);
    EXPECT_EQ(world().prefs().getString("unlockedMissions"), "1_1");
    EXPECT_EQ(h.unlockedMissions(), 1);
    EXPECT_EQ(h.unlockedLevels(), 1);
    EXPECT_TRUE(world().app().screenNeverSleeps);
}

TEST_F(Hub, StoredProgressIsSplitIntoMissionAndLevel) {
    auto& h = hubWithProgress("2_7");
    EXPECT_EQ(h.unlockedMissions(), 2);
    EXPECT_EQ(h.unlockedLevels(), 7);
    // Written past the hub, so its fields still hold 2 and 7 until a getter reads the store again.
    world().prefs().setString("unlockedMissions", "3_4");
    EXPECT_EQ(h.getUnlockedLevels(), 4);
    EXPECT_EQ(h.unlockedMissions(), 2);  // each getter refreshes only its own field
    EXPECT_EQ(h.getUnlockedMissions(), 3);
}

// One row holds the stored progress, the stage being finished, and what is expected afterwards.
// The stored text and the hub's fields have separate columns because they can differ, as they do
// in the last row.
struct UnlockCase {
    const char* stored;
    int mission, level;
    // In the rows below, 0 means nothing was unlocked, 1 that the next level was, and 2 that the
    // step went on to the next mission.
    int result;
    const char* storedAfter;
    int missionsAfter, levelsAfter;
};

class UnlockTable : public Hub, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTable, UnlockNextStage) {
    const auto& c = GetParam();
    auto& h = hubWithProgress(c.stored);
    h.SelectedMission = c.mission;
    h.SelectedLevel = c.level;
    EXPECT_EQ(h.UnlockNextStage(), c.result);
    EXPECT_EQ(world().prefs().getString("unlockedMissions"), c.storedAfter);
    EXPECT_EQ(h.unlockedMissions(), c.missionsAfter);
    EXPECT_EQ(h.unlockedLevels(), c.levelsAfter);
}

// Finishing level 5 with 1_5 stored opens level 6, while level 3 changes nothing. Level 22 ends a
// mission: 1_22 becomes 2_1, but finishing it again with 2_3 stored changes nothing. After 3_22
// the fields move on to 4 and 1 while the stored text stays at 3_22.
INSTANTIATE_TEST_SUITE_P(Progress, UnlockTable,
                         ::testing::Values(UnlockCase{"1_5", 1, 5, 1, "1_6", 1, 6},
                                           UnlockCase{"1_5", 1, 3, 0, "1_5", 1, 5},
                                           UnlockCase{"2_3", 1, 22, 0, "2_3", 2, 3},
                                           UnlockCase{"1_22", 1, 22, 2, "2_1", 2, 1},
                                           UnlockCase{"3_22", 3, 22, 2, "3_22", 4, 1}));

TEST_F(Hub, UnlockLogsBeforeAndAfter) {
    auto& h = hubWithProgress("1_5");
    // SelectedMission is left at its default, which the first expected log line shows to be 1.
    h.SelectedLevel = 5;
    h.UnlockNextStage();
    EXPECT_TRUE(logged(" unlockedMissions : 1  selectedMission :1"));
    // The same line is expected twice, both times with 5 unlocked, even though the stored progress
    // moves from 1_5 to 1_6.
    EXPECT_EQ(world().log().count(" selectedStage : 5  unlockedStages : 5"), 2u);
    EXPECT_TRUE(logged(" unlocked  1_5"));
    EXPECT_TRUE(logged(" unlocked after 1_6"));
}

TEST_F(Hub, InstanceIsCreatedOnceOnOneSurvivingHolder) {
    auto& a = hub();
    auto& b = hub();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.gameObject().name(), "-SingletonManager");
    EXPECT_TRUE(a.gameObject().survivesSceneChange());
    // The scene creates nothing, so a hub found after the load must have been carried over or
    // created anew; comparing its address with the first one tells which.
    world().scenes().registerScene("Other", [](eng::World&) {});
    world().scenes().loadScene("Other");
    frames(1);
    EXPECT_EQ(&hub(), &a);
    size_t holders = 0;
    // The comparison adds 0 or 1, so only hubs sitting on an object with the holder's name are
    // counted.
    for (auto* go : world().findObjectsOfType<GameController>()) holders += go->gameObject().name() == "-SingletonManager";
    EXPECT_EQ(holders, 1u);
}

TEST_F(Hub, DestroyedInstanceIsReplacedInsteadOfReturned) {
    auto* first = &hub();
    world().destroy(&first->gameObject());
    // Lets the destruction take effect before the hub is asked for again.
    frames(1);
    auto& second = hub();
    EXPECT_TRUE(second.gameObject().activeInHierarchy());
    // The lookup for an existing instance must lead to the replacement and not to the destroyed
    // hub.
    EXPECT_EQ(&second, GameController::existing(world()));
}


TEST_F(Hub, SecondManagerCopyDestroysItselfAndHubKeepsTheFirst) {
    // EventManager is a real long-lived manager: each scene may bring a copy.
    world().scenes().registerScene("WithManager", [](eng::World& w) { w.createObject("Events")->addComponent<EventManager>(); });
    world().scenes().loadScene("WithManager");
    frames(1);
    auto* first = hub().eventManager.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(isCreated<EventManager>(world()));
    // The scene brings a new EventManager each time it loads, so for a while there is a second
    // copy beside the one that survived.
    world().scenes().loadScene("WithManager");
    frames(2);
    // The hub's reference must neither move to the newcomer nor go empty when that copy is
    // removed.
    EXPECT_EQ(hub().eventManager.get(), first);
    EXPECT_EQ(world().findObjectsOfType<EventManager>().size(), 1u);
}

TEST_F(Hub, EventsRaiseInOrderAndIgnoreListenersAddedDuringRaise) {
    auto& ev = EventManager::events(world()).UIUpdate;
    std::vector<int> calls;
    ev.add([&] { calls.push_back(1); });
    // The number returned by add is kept because it is the only handle used to remove this
    // listener later.
    int second = ev.add([&] {
        calls.push_back(2);
        ev.add([&] { calls.push_back(3); });
    });
    ev.raise();
    // The listener that records 3 was added while the raise was running, so it has to wait for the
    // next one.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Removing the second listener leaves the one it added in place, and stops it from adding
    // another. The next raise therefore gives 1 and then a single 3.
    ev.remove(second);
    calls.clear();
    ev.raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EventManager::events(world()).gameOver.raise();  // no listeners: nothing happens
}

TEST_F(Hub, SharedKeysDefaultsAndSliderMapping) {
    EXPECT_TRUE(Constants::isMusicOn(world()));
    EXPECT_TRUE(Constants::isSoundOn(world()));
    EXPECT_FLOAT_EQ(Constants::getSensitivity(world()), 1.0f);
    EXPECT_FLOAT_EQ(Constants::sensitivityToSlider(Constants::getSensitivity(world())), 0.5f);
    // The stored flag is reversed: 1 switches the music off and 0 switches it on.
    Constants::setMusic(world(), 1);
    EXPECT_FALSE(Constants::isMusicOn(world()));
    Constants::setMusic(world(), 0);
    EXPECT_TRUE(Constants::isMusicOn(world()));
    // Both checked pairs fit a sensitivity of slider plus 0.5: the default 1.0 sits at slider 0.5,
    // and slider 0.2 is stored as 0.7.
    Constants::setSensitivity(world(), Constants::sliderToSensitivity(0.2f));
    EXPECT_FLOAT_EQ(world().prefs().getFloat("sensitivity"), 0.7f);
    EXPECT_EQ(Constants::GetCurrentTutorialStep(world()), 1);
    EXPECT_FALSE(Constants::isTutorialCompleted(world()));
    Constants::setTutorialComplete(world());
    EXPECT_TRUE(Constants::isTutorialCompleted(world()));
    EXPECT_EQ(Constants::settings(world()).GAME_NAME, "Yard Brawler");
    EXPECT_EQ(Constants::settings(world()).RATE_US_LINK.find("com.yardbrawler.game") != std::string::npos, true);
}

}  // namespace
