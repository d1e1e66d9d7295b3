#include "game/retention/DailyLoginManager.h"

#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/LongLivedManager.h"
#include "game/retention/CustomNotificationManager.h"
#include "game/retention/LeaderBoardController.h"
#include "game/retention/StoredTime.h"

namespace yb {

bool& DailyLoginManager::isCreated(eng::World& world) { return yb::isCreated<DailyLoginManager>(world); }

std::string DailyLoginManager::claimedKey(int32_t day) { return DayKey + std::to_string(day) + "isClaimed"; }

void DailyLoginManager::awake() {
    if (!registerLongLived(*this, &GameController::dailyLoginManager, DuplicateRemoval::EndOfFrame)) return;
    initialize();
    checkForDay();
}

void DailyLoginManager::initialize() {
    auto& prefs = world().prefs();
    if (!prefs.hasKey(DayKey)) prefs.setInt(DayKey, 1);
    currentDay = prefs.getInt(DayKey, 1);
    isClaimed = prefs.getInt(claimedKey(currentDay), 0) != 0;
}

// The free spin comes back once a whole 24 hours have passed since the last claim (or since
// the first run). A claim time ahead of the clock (the clock was moved back) counts no day, and
// it stays stored: putting the clock right again gives no spin before 24 hours after the claim.
void DailyLoginManager::checkForDay() {
    eng::World& w = world();
    auto& prefs = w.prefs();
    currentDate = w.clock().now();
    if (prefs.getInt(StartedKey, 0) == 0) {
        StoredTime::writeNow(w, TimeKey);
        prefs.setInt(StartedKey, 1);
        w.log().info("started" + prefs.getString(TimeKey, ""));
        scheduleReminder();
        isSpinAvailable = true;
        return;
    }
    oldDate = StoredTime::readOrNow(w, TimeKey);
    difference = currentDate - oldDate;
    w.log().info("oldDate: " + oldDate.toString());
    w.log().info("Difference: " + std::to_string(difference.seconds()));
    isSpinAvailable = false;
    if (StoredTime::wholeDays(difference) < 1) return;
    if (!isClaimed) {
        isSpinAvailable = true;
        return;
    }
    // Today was claimed but the counter never moved on (a run cut short): move it on now.
    UpdateNextDay();
}

void DailyLoginManager::consumeTodaysBonus() {
    world().prefs().setInt(claimedKey(currentDay), 1);
    isClaimed = true;
    isSpinAvailable = false;
}

void DailyLoginManager::UpdateNextDay() {
    eng::World& w = world();
    consumeTodaysBonus();
    currentDay = w.prefs().getInt(DayKey, 1) + 1;
    w.prefs().setInt(DayKey, currentDay);
    StoredTime::writeNow(w, TimeKey);
    scheduleReminder();
    if (currentDay != ServiceAchievementDay) return;
    if (auto* board = w.findObjectOfType<LeaderBoardController>()) board->unlockAchievement(ServiceAchievement);
}

void DailyLoginManager::scheduleReminder() {
    CustomNotificationManager::request(world(), Constants::DAILY_SPIN_NOTIFICATION_ID, ReminderSeconds, "Free Spin Bonus",
                                       "Exciting bonus is ready for you", false);
}

}  // namespace yb
