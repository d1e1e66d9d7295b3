// The entries of the task and achievement lists: their rewards and claims.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/retention/AchievementModelUI.h"
#include "game/retention/AchievementsManager.h"
#include "game/retention/RewardLine.h"
#include "game/retention/TaskModel.h"
#include "game/retention/TaskModelUI.h"
#include "RetentionFixture.h"

using namespace yb;

namespace {

TEST(RewardLine, TheFirstAmountDecidesTheTextAndPicture) {
    struct Case {
        std::vector<int32_t> rewards;
        std::string text;
        int picture;
    };
    // A non-zero first amount hides the second: {100, 5} shows no 5. The second is used only when
    // the first is 0, with two leading spaces in its text. Picture -1 means there is nothing to
    // show, for zero amounts and for an empty list alike.
    for (const Case& c : {Case{{100, 5}, "100", 0}, Case{{0, 20}, "  20", 1}, Case{{0, 0}, "", -1}, Case{{}, "", -1}}) {
        const RewardLine line = RewardLine::of(c.rewards);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.picture, c.picture);
    }
}

class Entries : public retention_test::RetentionWorld {};

TEST_F(Entries, ClaimingACompletedTaskOrAchievementPaysBothAmountsOnce) {
    boot();
    TaskModel task;
    task.id = 1;
    task.dayId = 1;
    task.name = "First Blood";
    task.totalSteps = 1;
    task.rewardType = {100, 5};
    auto* ui = make("Task")->addComponent<TaskModelUI>();
    ui->claimButton = make("Claim", &ui->gameObject())->addComponent<eng::Button>();
    ui->stepsCount = make("Steps", &ui->gameObject())->addComponent<eng::Text>();
    // The entry keeps a pointer to the task: the progress made below appears after updateUI()
    // without another setModel(), so the task must outlive the entry's use of it.
    ui->setModel(&task);
    EXPECT_FALSE(ui->claimButton->interactable);
    EXPECT_EQ(ui->stepsCount->text, "0 / 1");
    task.updateTaskModel(world(), task.type);
    ui->updateUI();
    EXPECT_TRUE(ui->claimButton->interactable);
    ui->ClaimPressed();
    // The second press must pay nothing; otherwise the totals would be 200 and 10.
    ui->ClaimPressed();
    EXPECT_EQ(prefs().getInt("TotalCash"), 100);
    EXPECT_EQ(prefs().getInt("TotalCoins"), 5);
    EXPECT_FALSE(ui->claimButton->gameObject().activeSelf());

    AchievementModel a;
    a.id = 9;
    a.totalSteps = 1;
    a.rewardType = {0, 20};
    a.updateAchievementModel(world(), a.type);
    auto* entry = make("Achievement")->addComponent<AchievementModelUI>();
    entry->reward = make("Reward", &entry->gameObject())->addComponent<eng::Text>();
    entry->rewardImage = make("Picture", &entry->gameObject())->addComponent<eng::Image>();
    // The order matters, because RewardLine's picture is an index into this list: {0, 20} gives
    // picture 1, hence the coin.
    entry->rewardSprites = {"CashIcon", "CoinIcon"};
    entry->setModel(&a);
    EXPECT_EQ(entry->reward->text, "  20");
    EXPECT_EQ(entry->rewardImage->sprite, "CoinIcon");
    entry->ClaimPressed();
    entry->ClaimPressed();
    // 5 coins from the task plus 20 from here; a second payment would make it 45.
    EXPECT_EQ(prefs().getInt("TotalCoins"), 25);
    EXPECT_EQ(prefs().getInt("AchievementModel9isClaimed"), 1);
}

TEST_F(Entries, AReportOfATypeWithoutAchievementsOnlyLogs) {
    boot();
    // No model has type 99, so the report must end in a log line rather than touch a model.
    hub().achievementManager->updateAchievement(99);
    EXPECT_TRUE(logged("ZR :: no achievement found with type 99"));
}

}  // namespace
