/*
 * Keeps the bonus calendar in the stored preferences: the current day, a claimed flag per day, the
 * last collection time and whether collecting has begun. checkForDay turns these into bonusReady
 * when the manager wakes. UpdateNextDay belongs after the reward is paid: it closes the day, moves
 * to the next and restarts the wait.
 */
#include "game/retention/DailyBonusManager.h"

#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/LongLivedManager.h"
#include "game/retention/CustomNotificationManager.h"
#include "game/retention/StoredTime.h"

namespace yb {

bool& DailyBonusManager::isCreated(eng::World& world) { return yb::isCreated<DailyBonusManager>(world); }

// Day 3 gives "DailyBonusDay3isclaimed"; changing the form would lose sight of claims already
// stored.
std::string DailyBonusManager::claimedKey(int32_t day) { return DayKey + std::to_string(day) + "isclaimed"; }

void DailyBonusManager::awake() {
    if (!registerLongLived(*this, &GameController::dailyBonusManager, DuplicateRemoval::EndOfFrame)) return;
    checkForDay();
}

// A collection time ahead of the clock (the clock was moved back) counts no day and stays
// stored, so no second bonus comes within 24 hours of a collection.
void DailyBonusManager::checkForDay() {
    eng::World& w = world();
    auto& prefs = w.prefs();
    currentDay = prefs.getInt(DayKey, 1);
    bonusReady = false;
    // Before the first collection there is no waiting time to check, so the bonus is ready at
    // once.
    if (prefs.getInt(StartedKey, 0) == 0) {
        bonusReady = true;
        return;
    }
    // Past the last day bonusReady stays false: with 7 items, day 8 stops here.
    if (static_cast<int32_t>(rewardItemsList.size()) < currentDay) return;
    isClaimed = prefs.getInt(claimedKey(currentDay), 0) != 0;
    currentDate = w.clock().now();
    oldDate = StoredTime::readOrNow(w, TimeKey);
    difference = currentDate - oldDate;
    w.log().info("oldDate: " + oldDate.toString());
    w.log().info("Difference: " + std::to_string(difference.seconds()));
    // Only full days count: 23 hours after a collection is still 0, 24 hours is 1.
    if (StoredTime::wholeDays(difference) >= 1 && !isClaimed) bonusReady = true;
}

void DailyBonusManager::UpdateNextDay() {
    eng::World& w = world();
    auto& prefs = w.prefs();
    const int32_t day = prefs.getInt(DayKey, 1);
    currentDay = day;
    // The flag goes under the old day's number, so it is written before the day moves on.
    prefs.setInt(claimedKey(day), 1);
    currentDay = day + 1;
    prefs.setInt(DayKey, currentDay);
    StoredTime::writeNow(w, TimeKey);
    bonusReady = false;
    isClaimed = false;
    markStarted();
}

void DailyBonusManager::markStarted() {
    auto& prefs = world().prefs();
    // Only the first call stores the start; later calls just ask for a new one-day reminder.
    if (prefs.getInt(StartedKey, 0) == 0) {
        StoredTime::writeNow(world(), TimeKey);
        prefs.setInt(StartedKey, 1);
    }
    CustomNotificationManager::request(world(), Constants::DAILY_BONUS_NOTIFICATION_ID, ReminderSeconds, "Daily Bonus",
                                       "Daily Bonus is Ready", false);
}

const DailyBonusRewardItem* DailyBonusManager::getItemByDay(int32_t day) const {
    for (const DailyBonusRewardItem& item : rewardItemsList)
        if (item.id == day) return &item;
    return nullptr;
}

}  // namespace yb
