// The retention screens on the menu scene, driven by UI scripts as a player would.
#include "UiScript.h"
#include "content/Scenes.h"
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

}  // namespace
