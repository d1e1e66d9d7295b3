// The prize wheel's weighted choice and turn, and the daily free spin across runs.
#include "content/retention/RetentionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/retention/AchievementsManager.h"
#include "game/retention/DailyBonusController.h"
#include "game/retention/DailyLoginManager.h"
#include "game/retention/DailyLoginUIController.h"
#include "game/retention/ProbabilityController.h"
#include "RetentionFixture.h"

using namespace yb;

namespace {

// Ids run from 1 in the order given, so they still identify a weight after the choice has
// reordered the list: in {50, 20, 30} the 20 is id 2.
std::vector<BonusItem> weights(std::initializer_list<float> percents) {
    std::vector<BonusItem> items;
    int id = 1;
    for (float p : percents) items.push_back({id++, p, 0.0f});
    return items;
}

TEST(WeightedChoice, PicksByCumulativeWeightAfterSortingHeaviestFirst) {
    eng::Log log;
    struct Case {
        float draw;
        int expectedId;
    };
    // Given out of order: the choice sorts 50, 30, 20 first.
    for (Case c : {Case{0.0f, 1}, Case{0.5f, 1}, Case{0.51f, 3}, Case{0.8f, 3}, Case{0.81f, 2}, Case{1.0f, 2}}) {
        // Built anew for each draw, because the call leaves its list sorted.
        std::vector<BonusItem> items = weights({50, 20, 30});
        const auto i = ProbabilityController::ChoiceRandom(items, c.draw, log);
        ASSERT_TRUE(i.has_value());
        EXPECT_EQ(items[*i].ID, c.expectedId) << "draw " << c.draw;
        EXPECT_EQ(items[0].ProbabilityPercent, 50.0f);
        EXPECT_EQ(items[2].ProbabilityPercent, 20.0f);
    }
}

TEST(WeightedChoice, WeightsShortOfAHundredAreScaledSoEachOfTwoEqualOnesComesHalfTheTime) {
    eng::Log log;
    // The fixed seed makes the run repeatable. Unscaled, a weight of 40 would own only 0.4 of the
    // range; scaled by 100/80 it owns 0.5, and the tolerance accepts 1880 to 2120 hits out of
    // 4000.
    eng::Random random(7);
    std::vector<BonusItem> items = weights({40, 40});
    int first = 0;
    constexpr int Draws = 4000;
    for (int n = 0; n < Draws; ++n) {
        const auto i = ProbabilityController::ChoiceRandom(items, random, log);
        ASSERT_TRUE(i.has_value());
        if (items[*i].ID == 1) ++first;
    }
    EXPECT_NEAR(first / double(Draws), 0.5, 0.03);
}

TEST(WeightedChoice, MoreThanAHundredPercentFailsWithTheError) {
    eng::Log log;
    log.setCapture(true);
    std::vector<BonusItem> items = weights({60, 50});
    EXPECT_FALSE(ProbabilityController::ChoiceRandom(items, 0.3f, log).has_value());
    EXPECT_TRUE(log.contains("Overall probability is greater than 1"));
    // An empty list has no index to return, so it also yields no value.
    std::vector<BonusItem> none;
    EXPECT_FALSE(ProbabilityController::ChoiceRandom(none, 0.3f, log).has_value());
}

// The spin screen over a wheel of the shipped slices.
class SpinScreen : public retention_test::RetentionWorld {
protected:
    void open() {
        boot();
        build();
        frames(1);
    }
    // The wheel is made first because the screen refers to it, and the link back to the screen is
    // set last. The reward panel starts hidden, so finding it active later shows that a spin
    // opened it.
    void build() {
        eng::World::BuildBatch batch(world());
        eng::GameObject* wheelGo = make("Wheel");
        wheel = wheelGo->addComponent<DailyBonusController>();
        for (const auto& s : content::RetentionData::wheel(world())) wheel->BonusItems.push_back(s.item);
        wheel->Arrow = make("Arrow", wheelGo);
        eng::GameObject* screenGo = make("SpinScreen");
        screen = screenGo->addComponent<DailyLoginUIController>();
        screen->refBonus = wheel;
        screen->playBtn = make("Play", screenGo)->addComponent<eng::Button>();
        screen->buyspinBtn = make("Buy", screenGo)->addComponent<eng::Button>();
        screen->spinsCountText = make("Count", screenGo)->addComponent<eng::Text>();
        screen->rewardText = make("RewardText", screenGo)->addComponent<eng::Text>();
        screen->rewardPanel = make("RewardPanel", screenGo);
        screen->rewardPanel->setActive(false);
        wheel->spinScreen = screen;
    }
    // The limit of 1800 frames turns a wheel that never stops into a failure instead of a hang. A
    // fatal assertion here leaves only this helper, so the calling test still runs its remaining
    // checks.
    void spinToTheEnd() {
        for (int n = 0; n < 60 * 30 && wheel->isTurning(); ++n) frames(1);
        ASSERT_FALSE(wheel->isTurning());
    }
    std::string count() const { return screen->spinsCountText->text; }
    DailyLoginManager& login() { return *hub().dailyLoginManager; }
    DailyBonusController* wheel = nullptr;
    DailyLoginUIController* screen = nullptr;
};

TEST_F(SpinScreen, FirstRunOffersTheFreeSpinAndClaimingItMovesTheDayOnAndSetsTheReminder) {
    open();
    EXPECT_TRUE(login().isSpinAvailable);
    EXPECT_EQ(count(), "X 1");
    EXPECT_TRUE(screen->playBtn->interactable);

    screen->ButtonPressed("Play");
    EXPECT_FALSE(screen->playBtn->interactable);
    EXPECT_FALSE(screen->buyspinBtn->interactable);
    spinToTheEnd();

    EXPECT_FALSE(login().isSpinAvailable);
    // The claimed flag is stored under the day that was claimed, 1, while the current day has
    // already moved on to 2.
    EXPECT_EQ(prefs().getInt("DailyLoginDay"), 2);
    EXPECT_EQ(prefs().getInt("DailyLoginDay1isClaimed"), 1);
    EXPECT_TRUE(screen->rewardPanel->activeSelf());
    EXPECT_NE(screen->rewardText->text, "");
    const auto& spin = reminders().pending().at(3);
    EXPECT_EQ(spin.delayMs, 86400 * 1000LL);
    EXPECT_EQ(spin.title, "Free Spin Bonus");
    // The wheel came to rest on the chosen slice's angle.
    const float rest = std::fmod(wheel->wheelAngle() + 360.0f, 360.0f);
    const float angle = wheel->BonusItems[wheel->BonusGanado].Angle;
    // Angles wrap, so the shorter way round is measured: a rest of 359.8 against an angle of 0
    // differs by 359.8 one way but 0.2 the other, and passes.
    EXPECT_NEAR(std::min(std::fabs(rest - angle), 360.0f - std::fabs(rest - angle)), 0.0f, 0.5f);
}

TEST_F(SpinScreen, ASpareSpinIsSpentBeforeTheFreeOne) {
    prefs().setInt("TotalSpins", 1);
    open();
    EXPECT_EQ(count(), "X 2");
    screen->ButtonPressed("Play");
    spinToTheEnd();
    EXPECT_TRUE(login().isSpinAvailable);
    EXPECT_EQ(prefs().getInt("DailyLoginDay"), 1);
    // The prize may itself be a spin; the free one is still there either way.
    const int spare = prefs().getInt("TotalSpins");
    // The label counts spare spins plus the free one, so TotalSpins is read again after the prize:
    // 0 left gives "X 1".
    EXPECT_EQ(count(), "X " + std::to_string(spare + 1));
}

TEST_F(SpinScreen, ABoughtSpinCostsThreeCoinsAndNeedsThem) {
    prefs().setInt("TotalCoins", 2);
    open();
    screen->ButtonPressed("buySpin");
    EXPECT_FALSE(wheel->isTurning());
    EXPECT_EQ(prefs().getInt("TotalCoins"), 2);

    // The refused press left the wheel still, so a second press can start it. The coins are
    // checked before the wheel stops, which shows the price, 5 - 3 = 2, is taken at the press and
    // keeps a prize from blurring the result.
    prefs().setInt("TotalCoins", 5);
    screen->ButtonPressed("buySpin");
    EXPECT_TRUE(wheel->isTurning());
    EXPECT_EQ(prefs().getInt("TotalCoins"), 2);
    spinToTheEnd();
    EXPECT_TRUE(login().isSpinAvailable);  // a bought spin leaves the free one alone
}

TEST_F(SpinScreen, TheWheelTurnsFiveToEightWholeTurnsBeforeItStops) {
    open();
    int ticks = 0;
    const float start = wheel->wheelAngle();
    screen->ButtonPressed("Play");
    float turned = 0.0f, last = start;
    while (wheel->isTurning()) {
        frames(1);
        float now = wheel->wheelAngle();
        // Adding 720 before the modulo keeps a step across the wrap positive: from 350 to 5 is
        // -345 + 720 = 375, so 15 degrees. This holds only for a wheel turning towards larger
        // angles by less than a full turn per frame; one degree backwards would count as 359.
        float step = std::fmod(now - last + 720.0f, 360.0f);
        turned += step;
        last = now;
        ++ticks;
        ASSERT_LT(ticks, 60 * 60);
    }
    EXPECT_GE(turned, 5 * 360.0f - 1.0f);
    // Eight whole turns plus the part turn needed to reach the chosen slice stay below nine.
    EXPECT_LE(turned, 9 * 360.0f);
}

TEST_F(SpinScreen, TheFreeSpinComesBackAfterTwentyFourHoursAndNotBeforeNorByTurningTheClockBack) {
    open();
    screen->ButtonPressed("Play");
    spinToTheEnd();
    struct Step {
        double hoursLater;
        bool available;
    };
    // Back an hour, then on to 23 h after the claim, then 25 h after it.
    for (Step s : {Step{-1.0, false}, Step{24.0, false}, Step{2.0, true}}) {
        // Each step is relative to the one before: -1, then -1 + 24 = 23, then 23 + 2 = 25 hours
        // after the claim. The restart replaces the World, so wheel and screen no longer point to
        // live objects and the manager is fetched again through hub().
        restart(s.hoursLater);
        boot();
        EXPECT_EQ(hub().dailyLoginManager->isSpinAvailable, s.available) << s.hoursLater;
    }
    EXPECT_EQ(prefs().getInt("DailyLoginDay"), 2);
}

TEST_F(SpinScreen, ReachingLoginDayFourUnlocksServiceAchievementThreeOnce) {
    boot();
    for (int day = 1; day <= 3; ++day) {
        if (day > 1) {
            restart(25.0);
            boot();
        }
        hub().dailyLoginManager->UpdateNextDay();
    }
    EXPECT_EQ(prefs().getInt("DailyLoginDay"), 4);
    EXPECT_EQ(prefs().getInt("achUnlocked_3"), 2);
    // Taken after the last restart, since each new World has its own service and record of calls.
    auto& calls = service().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "achievement yard_login_day_4 100"), 1);
    // Both the live day and the stored one go back to 3, so day four is reached a second time; the
    // stored achUnlocked_3 then keeps the service from being called again.
    hub().dailyLoginManager->currentDay = 3;
    prefs().setInt("DailyLoginDay", 3);
    hub().dailyLoginManager->UpdateNextDay();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "achievement yard_login_day_4 100"), 1);
    EXPECT_TRUE(logged("Play Services :: Achievement Unlocked"));
}

TEST_F(SpinScreen, TheFirstFreeSpinCompletesAOneStepSpinAchievementAndStartsAFiveStepOne) {
    open();
    auto& a = *hub().achievementManager;
    a.achievementModels.clear();
    a.achievementModels.push_back({});
    a.achievementModels.back().id = 41;
    a.achievementModels.back().type = 3;
    a.achievementModels.back().totalSteps = 1;
    // The copy keeps type 3, so one reported spin advances both models: 1 of 1 completes id 41, 1
    // of 5 only starts id 42.
    a.achievementModels.push_back(a.achievementModels.back());
    a.achievementModels.back().id = 42;
    a.achievementModels.back().totalSteps = 5;
    screen->ButtonPressed("Play");
    spinToTheEnd();
    EXPECT_TRUE(a.getModelWithId(41)->isCompleted);
    EXPECT_EQ(a.getModelWithId(42)->currentStep, 1);
    EXPECT_FALSE(a.getModelWithId(42)->isCompleted);
    EXPECT_EQ(prefs().getInt("AchievementModel42progress"), 1);
}

}  // namespace
