// The retention screens on the menu scene, driven by UI scripts as a player would.
#include "UiScript.h"
#include "content/Scenes.h"
#include "engine/services/LocalGamesService.h"
#include "game/retention/GamesServiceView.h"
#include "game/retention/RateUsController.h"
#include "game/retention/RateUsScreen.h"
#include "game/retention/RetentionReports.h"
#include "RetentionFixture.h"

using namespace yb;

namespace {

class RetentionScreens : public retention_test::RetentionWorld {
protected:
    void openMenu() {
        boot();
        content::registerScenes(world());
        world().scenes().loadScene("MainMenuNew");
        frames(2);
    }
    std::string run(const std::string& script) {
        app::UiScript s = app::UiScript::fromText(script);
        for (int frame = 0; frame < 60 * 60 && s.step(world()) == app::UiScript::Status::Running; ++frame) frames(1);
        std::string out;
        for (const std::string& line : s.output()) out += line + "\n";
        EXPECT_EQ(s.status(), app::UiScript::Status::Passed) << out;
        return out;
    }
};

TEST_F(RetentionScreens, TasksAreClaimedOnTheirScreenAndTheNextDayShowsWhenItIsReopenedADayLater) {
    openMenu();
    for (int type : {2, 9, 9, 1}) RetentionReports::todaysTask(world(), type);  // level 1 twice, ten minutes
    run("press DailyTask\nexpect-screen 10\nexpect DAY 1\nexpect 2 / 2\n"
        "press Claim\nwait 0.2\npress Claim\nwait 0.2\npress Claim\nwait 0.2\n"
        "press Back\nexpect-screen 0\n");
    EXPECT_EQ(prefs().getInt("TotalCash"), 100 + 150);
    EXPECT_EQ(prefs().getInt("TotalCoins"), 5);
    run("press DailyTask\nexpect DAY 1\npress Back\n");  // all claimed, but the day began just now

    world().clock().advance(eng::TimeSpan::fromHours(25));
    run("press DailyTask\nexpect DAY 2\nexpect Triple Threat\nexpect 0 / 3\n");
}

TEST_F(RetentionScreens, ClaimingAnAchievementPaysItsRewardAndMarksItClaimed) {
    openMenu();
    RetentionReports::achievement(world(), 3);  // the first free spin
    run("press Achievements\nexpect-screen 7\nexpect 1 / 5\npress Claim\nwait 0.2\n");
    EXPECT_EQ(prefs().getInt("TotalCash"), 100);
    EXPECT_EQ(prefs().getInt("AchievementModel1isClaimed"), 1);
    // The only completed entry is claimed: no claim button is left to press.
    app::UiScript s = app::UiScript::fromText("press Claim\n");
    for (int frame = 0; frame < 60 * 5 && s.step(world()) == app::UiScript::Status::Running; ++frame) frames(1);  // a press waits up to 3 s
    EXPECT_EQ(s.status(), app::UiScript::Status::Failed);
    EXPECT_EQ(prefs().getInt("TotalCash"), 100);
}

// The prompt answers the back key alone: it closes 0.13 s later and the main menu stays; a
// second press while it is closing is still the prompt's. Once it is gone the key works again.
TEST_F(RetentionScreens, TheBackKeyClosesTheRateUsPromptAndLeavesTheMainMenu) {
    openMenu();
    RateUsController& rateUs = *hub().rateUsController;
    rateUs.triggerCount = rateUs.showAfter;  // the next showing of the menu prompts, 1.5 s later
    run("press Settings\npress Back\nwait 2\nexpect DID YOU LIKE OUR GAME\nkey Escape\nexpect-screen 0\n");
    eng::Ref<RateUsScreen> prompt = world().findObjectOfType<RateUsScreen>();
    EXPECT_TRUE(prompt);
    run("key Escape\nexpect-screen 0\nwait 0.2\n");
    EXPECT_FALSE(prompt);
    run("key Escape\nexpect-screen 4\n");
}

// Each games-service view answers the back key (Escape or a pad's B) alone, over the main menu.
TEST_F(RetentionScreens, TheBackKeyClosesAGamesServiceViewAndLeavesTheMainMenu) {
    eng::PlatformServices::of(world()).games = std::make_unique<eng::LocalGamesService>(folder(), world().log());
    openMenu();
    const std::pair<const char*, const char*> views[] = {{"LeaderBoard", "LEADERBOARD"}, {"Achievement", "GAMES SERVICE"}};
    for (const char* key : {"Escape", "PadB"})
        for (const auto& [button, title] : views) {
            SCOPED_TRACE(std::string(button) + " " + key);
            run(std::string("press ") + button + "\nexpect " + title + "\nkey " + key + "\nexpect-screen 0\n");
            EXPECT_EQ(world().findObjectOfType<GamesServiceView>(), nullptr);
        }
    run("key PadB\nexpect-screen 4\n");
}

}  // namespace
