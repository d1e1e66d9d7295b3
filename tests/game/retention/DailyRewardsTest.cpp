// The bonus calendar and the daily tasks across runs, and the reminders they and the
// notification manager schedule.
#include <filesystem>

#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/retention/DailyBonusManager.h"
#include "game/retention/DailyBonusRewardItemUI.h"
#include "game/retention/DailyBonusUIController.h"
#include "game/retention/DailyLoginManager.h"
#include "game/retention/DailyTaskManager.h"
#include "game/retention/RetentionReports.h"
#include "RetentionFixture.h"

using namespace yb;

namespace {

// Plays the bonus calendar, the daily tasks and the reminders over several runs of the game. Each
// test opens the managers, acts, then calls restart() with a number of hours and opens them again,
// so only the stored preferences and the shifted clock link one run to the next. Results are read
// from the preferences, the managers in the hub, the rows on the screen and the list of pending
// reminders.
class Calendar : public retention_test::RetentionWorld {
protected:
    // The shipped managers, then a screen with two rows; `days` replaces the calendar.
    void open(std::vector<DailyBonusRewardItem> days = {}) {
        {
            eng::World::BuildBatch batch(world());
            make("StoreManager")->addComponent<StoreManager>();
            content::placeRetentionManagers(world());
            // Replaced inside the batch, before the managers start, so they never work with a
            // mixture of the shipped days and the test's own.
            if (!days.empty()) world().findObjectOfType<DailyBonusManager>(true)->rewardItemsList = days;
        }
        // The managers need this frame to work out the current day before the screen below reads
        // it.
        frames(1);
        eng::World::BuildBatch batch(world());
        eng::GameObject* go = make("Calendar");
        go->setActive(false);
        screen = go->addComponent<DailyBonusUIController>();
        // open() runs again after every restart, and the old pointers belong to rows of the
        // previous run.
        rows.clear();
        // The order matches the amounts in a reward: cash, coins, medical kits, spins. The
        // position of an amount therefore picks its picture.
        screen->rewardImages = {"CashIcon", "CoinIcon", "MediKitIcon", "SpinIcon"};
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* row = make("Row", go);
            auto* ui = row->addComponent<DailyBonusRewardItemUI>();
            ui->dayText = make("Day", row)->addComponent<eng::Text>();
            ui->rewardVal = make("Amount", row)->addComponent<eng::Text>();
            ui->rewardImg = make("Picture", row)->addComponent<eng::Image>();
            ui->rewardImages = screen->rewardImages;
            rows.push_back(ui);
            screen->listOfItemUI.push_back(ui);
        }
        screen->collectBtn = make("Collect", go)->addComponent<eng::Button>();
        go->setActive(true);
    }
    static std::vector<DailyBonusRewardItem> week() {
        std::vector<DailyBonusRewardItem> days(7);
        for (int d = 0; d < 7; ++d) {
            days[d].id = d + 1;
            // Day 1 pays 100 cash and each day 100 more, up to 700 on day 7, which also gives one
            // spin.
            days[d].reward = {100 * (d + 1), 0, 0, d == 6 ? 1 : 0};
        }
        // Day 3 pays nothing at all, to show that an empty reward does not block the calendar.
        days[2].reward = {0, 0, 0, 0};
        return days;
    }
    // The hub's pointer is only set once the managers have started, so open() has to come first.
    DailyBonusManager& bonus() { return *hub().dailyBonusManager; }
    DailyBonusUIController* screen = nullptr;
    std::vector<DailyBonusRewardItemUI*> rows;
};

TEST_F(Calendar, FirstRunIsReadyAndTheRowsShowTodayAndTomorrow) {
    open();
    EXPECT_TRUE(bonus().bonusReady);
    EXPECT_GE(bonus().rewardItemsList.size(), 30u);
    EXPECT_EQ(rows[0]->dayText->text, "DAY 1");
    EXPECT_EQ(rows[1]->dayText->text, "DAY 2");
    EXPECT_TRUE(screen->collectBtn->interactable);
}

TEST_F(Calendar, ACollectionPaysAndTheNextDayWaitsTwentyFourHoursWhateverTheClockDoes) {
    open(week());
    screen->CollectReward();
    EXPECT_EQ(prefs().getInt("TotalCash"), 100);
    EXPECT_EQ(prefs().getInt("DailyBonusDay"), 2);
    EXPECT_EQ(prefs().getInt("DailyBonusDay1isclaimed"), 1);
    EXPECT_EQ(reminders().pending().at(2).text, "Daily Bonus is Ready");
    EXPECT_FALSE(screen->collectBtn->interactable);
    screen->CollectReward();  // not ready: nothing more is paid
    EXPECT_EQ(prefs().getInt("TotalCash"), 100);

    struct Step {
        double hoursLater;
        bool ready;
    };
    // The offsets add up, so the hours since the collection are -3, then 23, then 95. A clock
    // turned back must not free the bonus, and 23 hours are still one too few.
    for (Step s : {Step{-3.0, false}, Step{26.0, false}, Step{72.0, true}}) {
        restart(s.hoursLater);
        open(week());
        EXPECT_EQ(bonus().bonusReady, s.ready) << s.hoursLater;
    }
    // After almost four days the calendar offers day 2: days missed are not skipped.
    EXPECT_EQ(rows[0]->dayText->text, "DAY 2");
}

TEST_F(Calendar, AnEmptyDayStillAdvancesAndACalendarThatEndsStaysOver) {
    open(week());
    for (int day = 1; day <= 7; ++day) {
        // Day 1 was opened before the loop. Later days each need a new run 25 hours on, just over
        // the wait.
        if (day > 1) {
            restart(25.0);
            open(week());
        }
        ASSERT_TRUE(bonus().bonusReady) << day;
        if (day == 3) {
            // With no amount to show, the row falls back to "0" and the first picture in the list.
            EXPECT_EQ(rows[0]->rewardVal->text, "0");
            EXPECT_EQ(rows[0]->rewardImg->sprite, "CashIcon");
        }
        if (day == 7) {
            EXPECT_TRUE(logged("ZR :  Daily bonus Reward Item is null"));  // the row past the end
        }
        screen->CollectReward();
    }
    // Day 3 is absent from the sum because its reward is empty; the others make 2500.
    EXPECT_EQ(prefs().getInt("TotalCash"), 100 + 200 + 400 + 500 + 600 + 700);
    EXPECT_EQ(prefs().getInt("TotalSpins"), 1);
    restart(25.0);
    open(week());
    // The day stands one past the seven in the list. That is the finished state: never ready, and
    // collecting again must not raise it to 9.
    EXPECT_EQ(prefs().getInt("DailyBonusDay"), 8);
    EXPECT_FALSE(bonus().bonusReady);
    screen->CollectReward();
    EXPECT_EQ(prefs().getInt("DailyBonusDay"), 8);
}

// A task day of the shipped shape with a three-step task.
class Tasks : public retention_test::RetentionWorld {
protected:
    void open(int days = 2) {
        {
            eng::World::BuildBatch batch(world());
            content::placeRetentionManagers(world());
            auto* m = world().findObjectOfType<DailyTaskManager>(true);
            // The shipped days are dropped so that ids, types and step counts are fixed by the
            // test alone.
            m->dailyTaskGroupList.clear();
            for (int d = 1; d <= days; ++d) {
                DailyTaskGroup day;
                day.id = d;
                TaskModel win;
                win.id = 1;
                win.type = 9;
                win.totalSteps = 3;
                win.rewardType = {100, 5};
                // Copied after the reward is set, so both tasks pay the same and only id, type and
                // step count differ.
                TaskModel first = win;
                first.id = 2;
                first.type = 2;
                first.totalSteps = 1;
                // The list order decides what task(0) and task(1) return. Stored keys use the ids
                // from 1 instead, so task(0) is saved under Day1Task1.
                day.dailyTaskModelsList = {win, first};
                m->dailyTaskGroupList.push_back(day);
            }
        }
        frames(1);
    }
    DailyTaskManager& tasks() { return *hub().taskManager; }
    // Looks up the current day on each call, so after a change of day the same index gives the new
    // day's task.
    TaskModel& task(int i) { return tasks().getCurrentDayModel()->dailyTaskModelsList[i]; }
    void claimAll() {
        // Claims the tasks whether or not they are completed, which is enough here because the
        // change of day depends on claims and time.
        for (TaskModel& t : tasks().getCurrentDayModel()->dailyTaskModelsList) t.setClaimed(world());
    }
};

TEST_F(Tasks, AThreeStepTaskCompletesOnTheThirdReportAndAFourthOnlyLogs) {
    open();
    for (int n = 1; n <= 3; ++n) {
        // Checked before each report, so the task must still be open after one and two steps and
        // close only on the third.
        EXPECT_FALSE(task(0).isCompleted);
        RetentionReports::todaysTask(world(), 9);
    }
    EXPECT_TRUE(task(0).isCompleted);
    EXPECT_EQ(prefs().getInt("Day1Task1progress"), 3);
    EXPECT_EQ(prefs().getInt("Day1Task1isCompleted"), 1);
    RetentionReports::todaysTask(world(), 9);
    EXPECT_TRUE(logged("Day1Task1 already Completed"));
    EXPECT_EQ(prefs().getInt("Day1Task1progress"), 3);
    // No task of the day has type 4, so the report is only logged.
    RetentionReports::todaysTask(world(), 4);
    EXPECT_TRUE(logged("ZR :: update model type not exist"));
}

TEST_F(Tasks, ADayKeepsUntilItsTwentyFourHoursAreOverAndEveryTaskIsClaimed) {
    open();
    RetentionReports::todaysTask(world(), 9);
    claimAll();
    EXPECT_FALSE(tasks().checkForDay());  // claimed, but the day began an hour ago at most

    restart(25.0);
    // Has to be written before open(), because the manager loads the claims from the preferences
    // when it starts.
    prefs().setInt("Day1Task2isClaimed", 0);  // as if the second task were still to claim
    open();
    EXPECT_EQ(tasks().currentDayId, 1);  // a day and more, but one task is not claimed
    task(1).setClaimed(world());
    // The last claim meets the second condition. The check then moves the day on, stores it and
    // schedules the task reminder.
    EXPECT_TRUE(tasks().checkForDay());
    EXPECT_EQ(tasks().currentDayId, 2);
    EXPECT_EQ(prefs().getInt("DailyTaskDay"), 2);
    EXPECT_EQ(reminders().pending().at(5).title, "Daily Task");

    // The last day never moves on.
    claimAll();
    // Both conditions are met again, but day 2 is the last of the two built by open(), so there is
    // nowhere to go.
    restart(48.0);
    open();
    EXPECT_FALSE(tasks().checkForDay());
    EXPECT_EQ(tasks().currentDayId, 2);
}

TEST_F(Tasks, AStartAfterADayWithEverythingClaimedBeginsTheNextDay) {
    open();
    claimAll();
    restart(25.0);
    open();
    // No checkForDay() is called here: the manager makes the change itself while starting.
    EXPECT_EQ(tasks().currentDayId, 2);
    EXPECT_EQ(task(0).dayId, 2);
}

TEST_F(Tasks, TenAndTwentyMinutesOfPlayAreReported) {
    open();
    auto& day = *tasks().getCurrentDayModel();
    day.dailyTaskModelsList[0].type = 1;
    day.dailyTaskModelsList[1].type = 8;
    // The jump moves the clock without playing ten minutes of frames; the 21 seconds after it give
    // the manager time to notice.
    world().clock().advance(eng::TimeSpan::fromMinutes(10));
    seconds(21.0f);
    // The first task has three steps and may be reported more than once, so only a minimum is
    // checked. The second must stay at 0 until twenty minutes are reached.
    EXPECT_GE(task(0).currentStep, 1);
    EXPECT_EQ(task(1).currentStep, 0);
    world().clock().advance(eng::TimeSpan::fromMinutes(10));
    seconds(21.0f);
    EXPECT_EQ(task(1).currentStep, 1);
}

class Reminders : public retention_test::RetentionWorld {};

TEST_F(Reminders, TheFirstRunSchedulesEveryStartingReminderAndALaterRunOnlyTheThreeHourOne) {
    boot();
    const auto& first = reminders().pending();
    // Three hours in milliseconds, while reminder 10 first comes after twelve hours and then
    // repeats at the same interval.
    EXPECT_EQ(first.at(9).delayMs, 10800 * 1000LL);
    EXPECT_EQ(first.at(9).title, "Champ!!!");
    EXPECT_EQ(first.at(10).repeatMs, 43200 * 1000LL);
    EXPECT_EQ(first.at(10).delayMs, 43200 * 1000LL);
    EXPECT_EQ(first.at(3).title, "Free Spin Bonus");
    EXPECT_EQ(first.at(5).title, "Daily Task");
    EXPECT_EQ(first.at(9).smallIcon, "notify_icon_small");
    EXPECT_EQ(first.at(9).green, 68);
    EXPECT_EQ(first.at(9).executeMode, eng::NotificationExecuteMode::ExactAndAllowWhileIdle);

    restart(2.0);
    boot();
    // The list holds only what this run asked for, so a single entry proves the other reminders
    // were not scheduled again.
    ASSERT_EQ(reminders().requests.size(), 1u);
    EXPECT_EQ(reminders().requests[0].id, 9);
}

// A reminder is read outside the game, so it is worded in the chosen language as it is scheduled.
TEST_F(Reminders, RemindersAreWordedInTheStoredLanguage) {
    // Points at the real text files and must be set before boot(), since the reminders are worded
    // while the managers start.
    world().resources().setTextRoot(std::filesystem::path(YB_CONTENT_DIR) / "resources");
    prefs().setString("Language", "German");
    boot();
    const auto& first = reminders().pending();
    EXPECT_EQ(first.at(9).title, "Champion!!!");
    EXPECT_EQ(first.at(3).text, "Ein toller Bonus wartet auf dich");
    EXPECT_EQ(first.at(5).title, "Tagesaufgabe");
    EXPECT_EQ(first.at(10).title, yb::Constants::settings(world()).GAME_NAME) << "the game's name stays a name";
}

TEST_F(Reminders, ASecondSpinClaimOnAnotherDayReplacesTheSpinReminder) {
    boot();
    hub().dailyLoginManager->UpdateNextDay();
    restart(25.0);
    boot();
    hub().dailyLoginManager->UpdateNextDay();
    // Exactly one request for id 3 in the second run: the start must not add another beside the
    // one from the claim. Its delay is a full day, 86400 seconds.
    EXPECT_EQ(std::count_if(reminders().requests.begin(), reminders().requests.end(), [](auto& r) { return r.id == 3; }), 1);
    EXPECT_EQ(reminders().pending().at(3).delayMs, 86400 * 1000LL);
}

}  // namespace
