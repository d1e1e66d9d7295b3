// The rate-us prompt's growing gap and its links, sharing, and the games-service front.
#include "engine/services/RecordingShareSheet.h"
#include "engine/services/RecordingUrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Constants.h"
#include "game/retention/GameCenterImplementation.h"
#include "game/retention/LeaderBoardController.h"
#include "game/retention/RateMeItem.h"
#include "game/retention/RateUsController.h"
#include "game/retention/RateUsScreen.h"
#include "game/retention/Share.h"
#include "RetentionFixture.h"

using namespace yb;

namespace {

class RateUs : public retention_test::RetentionWorld {
protected:
    void SetUp() override {
        // The prompt is created from the template of this name, so it has to be registered before
        // the first showWindow(). A bare object with the screen component is enough for these
        // tests.
        world().resources().registerTemplate("RateUsScreen", [](eng::GameObject& go) {
            go.addComponent<eng::RectTransform>();
            go.addComponent<RateUsScreen>();
        });
        controller = make("RateUs")->addComponent<RateUsController>();
        parent = make("Menu");
        parent->addComponent<eng::RectTransform>();
    }
    // The cast is unchecked and relies on the test World's opener being the recording one.
    eng::RecordingUrlOpener& urls() { return static_cast<eng::RecordingUrlOpener&>(*eng::PlatformServices::of(world()).urls); }
    RateUsController* controller = nullptr;
    eng::GameObject* parent = nullptr;
};

// The gap grows by one after each prompt: 4 showings, then 5, then 6, which gives 4, 9 and 15. In
// between, showWindow() returns null. No prompt is closed here, so the parent ends up with three
// children.
TEST_F(RateUs, ThePromptOpensOnTheFourthShowingThenOnTheNinth) {
    std::vector<int> shownAt;
    for (int showing = 1; showing <= 15; ++showing)
        if (controller->showWindow(parent)) shownAt.push_back(showing);
    EXPECT_EQ(shownAt, (std::vector<int>{4, 9, 15}));
    EXPECT_EQ(parent->transform().children().size(), 3u);
}

TEST_F(RateUs, NoClosesThePromptAfterATenthOfASecondAndTheLinksOpenTheirPages) {
    // Three showings without a prompt bring the counter to the point where the next one opens it.
    for (int n = 0; n < 3; ++n) controller->showWindow(parent);
    eng::GameObject* prompt = controller->showWindow(parent);
    ASSERT_NE(prompt, nullptr);
    auto* screen = prompt->getComponent<RateUsScreen>();
    const AppSettings& s = Constants::settings(world());
    screen->YesPressed();
    screen->ExitClicked("Game2");
    // An unknown name opens nothing, which is why only three links are recorded below.
    screen->ExitClicked("Nothing");
    make("Icon")->addComponent<RateMeItem>()->IconClicked("3");
    EXPECT_EQ(urls().opened, (std::vector<std::string>{s.RATE_US_LINK, s.HOT_GAME_LINK2, s.HOT_GAME_LINK3}));

    // A raw pointer could not tell that the prompt is gone; the Ref turns false once the object is
    // destroyed. The two waits accept a closing time between 0.1 and 0.2 seconds.
    eng::Ref<eng::GameObject> kept = prompt;
    screen->NoPressed();
    seconds(0.1f);
    EXPECT_TRUE(kept);
    seconds(0.1f);
    EXPECT_FALSE(kept);
}

TEST_F(RateUs, SharingHandsTheNameAndStoreLinkToTheShareSheet) {
    make("Share")->addComponent<Share>()->CallToShare();
    auto& sheet = static_cast<eng::RecordingShareSheet&>(*eng::PlatformServices::of(world()).share);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].headline, Constants::settings(world()).GAME_NAME);
    EXPECT_EQ(sheet.requests[0].subject, "Amazing");
    EXPECT_EQ(sheet.requests[0].text, Constants::settings(world()).RATE_US_LINK);
    EXPECT_TRUE(logged("share call start"));
    EXPECT_TRUE(logged("share call end"));
}

class GamesService : public retention_test::RetentionWorld {
protected:
    // Created on first use, so a test can first set how the service behaves. The ids are filled in
    // before the frame that lets the component start, and later calls reach the same board.
    LeaderBoardController& board() {
        if (!board_) {
            board_ = make("Board")->addComponent<LeaderBoardController>();
            board_->leaderBoardID = "xp";
            board_->achievementsArray = {"a0", "a1", "a2", "a3", "a4"};
            frames(1);
        }
        return *board_;
    }
    LeaderBoardController* board_ = nullptr;
};

TEST_F(GamesService, ASecondReportOfServiceAchievementFourOnlyLogs) {
    // The number is an index into achievementsArray, so 4 reports "a4". Success stores 2 under
    // achUnlocked_4, and that stored value stops the second report from reaching the service.
    board().unlockAchievement(4);
    EXPECT_EQ(prefs().getInt("achUnlocked_4"), 2);
    board().unlockAchievement(4);
    EXPECT_EQ(std::count(service().calls.begin(), service().calls.end(), "achievement a4 100"), 1);
    EXPECT_TRUE(logged("Play Services :: Achievement Unlocked"));
}

TEST_F(GamesService, AFailedReportIsTriedAgainNextTime) {
    service().reportsSucceed = false;
    board().unlockAchievement(0);
    // A failed report leaves the stored value at 0, so the next call tries the service again
    // instead of only logging.
    EXPECT_EQ(prefs().getInt("achUnlocked_0"), 0);
    service().reportsSucceed = true;
    board().unlockAchievement(0);
    EXPECT_EQ(prefs().getInt("achUnlocked_0"), 2);
    board().submit_scores(1200);
    EXPECT_TRUE(LeaderBoardController::flags(world()).test_flag);
    EXPECT_EQ(service().leaderboard("xp").at(0).score, 1200);
}

TEST_F(GamesService, TheSecondFrontLogsWhatTheServiceAnswers) {
    // Set before the component exists, because it signs in during its first frame.
    service().signInSucceeds = false;
    auto* front = make("Front")->addComponent<GameCenterImplementation>();
    frames(1);
    EXPECT_TRUE(logged("Failed to authenticate"));
    service().signInSucceeds = true;
    front->show_ach();
    EXPECT_TRUE(logged("Error: no achievements found"));
    // Index 0 needs an entry before reportAchievement(0) can name an achievement; show_ach() above
    // ran while none was listed.
    front->achievementsArray = {"x"};
    front->reportAchievement(0);
    EXPECT_TRUE(logged("Successfully reported achievement progress"));
    front->submit_scores(5);
    EXPECT_TRUE(logged("Reporting score 5 on leaderboard "));
    EXPECT_TRUE(logged("Reported score successfully"));
}

}  // namespace
