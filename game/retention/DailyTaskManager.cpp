/*
 * Drives the task days over a whole run. Waking loads the tasks, checks whether a new day is due
 * and starts a repeating timer that reports play time as task events. The current day id and its
 * start time live in the prefs, so they carry over between runs, while startedTime covers this run
 * alone.
 */
#include "game/retention/DailyTaskManager.h"

#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/LongLivedManager.h"
#include "game/retention/CustomNotificationManager.h"
#include "game/retention/StoredTime.h"

namespace yb {

namespace {
constexpr double TenMinutes = 600.0;     // seconds
constexpr double TwentyMinutes = 1200.0;  // seconds
}  // namespace

bool& DailyTaskManager::isCreated(eng::World& world) { return yb::isCreated<DailyTaskManager>(world); }

void DailyTaskManager::registerCalls() { bind("checkForTime", &DailyTaskManager::checkForTime); }

void DailyTaskManager::awake() {
    if (!registerLongLived(*this, &GameController::taskManager, DuplicateRemoval::EndOfFrame)) return;
    // The days read their stored progress first, so that the day check sees today's claims.
    for (DailyTaskGroup& day : dailyTaskGroupList) day.initializeModel(world());
    checkForDay();
    startedTime = world().clock().toBinary(world().clock().now());
    // Checks fall at about 10, 30, 50 seconds and so on, so the ten-minute mark is missed at 590
    // seconds and noticed at 610.
    invokeRepeating("checkForTime", FirstCheckSeconds, CheckEverySeconds);
}

bool DailyTaskManager::checkForDay() {
    auto& prefs = world().prefs();
    currentDayId = prefs.getInt(DayKey, 1);
    // On a first run the day starts now, so the check below finds no whole day passed and returns
    // false.
    if (!prefs.hasKey(StartedTimeKey)) {
        StoredTime::writeNow(world(), StartedTimeKey);
        scheduleReminder();
    }
    if (!dayHasPassed()) return false;
    DailyTaskGroup* day = getCurrentDayModel();
    if (!day || !day->isAllClaimed(world())) return false;
    // The ids are taken to run from 1 to the list size: with 7 days, day 7 stays current because 7
    // <= 7.
    if (static_cast<int32_t>(dailyTaskGroupList.size()) <= currentDayId) return false;
    moveToNextDay();
    return true;
}

bool DailyTaskManager::dayHasPassed() {
    eng::World& w = world();
    currentDate = w.clock().now();
    oldDate = StoredTime::readOrNow(w, StartedTimeKey);
    difference = currentDate - oldDate;
    if (w.log().wants(eng::LogLevel::Info)) {
        w.log().info("oldDate: " + oldDate.toString());
        w.log().info("Difference: " + std::to_string(difference.seconds()));
    }
    return StoredTime::wholeDays(difference) >= 1;
}

void DailyTaskManager::moveToNextDay() {
    currentDayId += 1;
    // The next 24 hours count from this move, not from the old start. A day left after 30 hours
    // puts the following move at 54 hours or later.
    StoredTime::writeNow(world(), StartedTimeKey);
    world().prefs().setInt(DayKey, currentDayId);
    scheduleReminder();
}

void DailyTaskManager::updateTask(int32_t mtype) {
    DailyTaskGroup* day = getModelWithId(currentDayId);
    if (!day) return;
    day->updateTask(world(), mtype);
    // The same conditions as in checkForDay, with the time check last so that the clock is read
    // and logged just when the others hold.
    if (day->isAllClaimed(world()) && currentDayId < static_cast<int32_t>(dailyTaskGroupList.size()) && dayHasPassed())
        moveToNextDay();
}

DailyTaskGroup* DailyTaskManager::getCurrentDayModel() { return getModelWithId(currentDayId); }

DailyTaskGroup* DailyTaskManager::getModelWithId(int32_t mId) {
    for (DailyTaskGroup& day : dailyTaskGroupList)
        if (day.id == mId) return &day;
    return nullptr;
}

// Replacing the list invalidates pointers handed out by getModelWithId, including the one the
// tasks screen keeps. The new days are not initialised here; awake does that for the list it
// finds.
void DailyTaskManager::setModelFromJson(std::vector<DailyTaskGroup> list) { dailyTaskGroupList = std::move(list); }

void DailyTaskManager::checkForTime() {
    eng::World& w = world();
    const eng::DateTime start = w.clock().fromBinary(startedTime);
    const eng::TimeSpan elapsed = w.clock().now() - start;
    // Checked during fights, which allocate nothing: the lines are built only when kept.
    if (w.log().wants(eng::LogLevel::Info)) {
        w.log().info("oldDate: " + start.toString());
        w.log().info("Difference: " + std::to_string(elapsed.totalSeconds()));
    }
    // Past a mark the task is reported again at every check, so a task day that begins later in
    // the run receives it too. From 1200 seconds on both tasks are reported.
    if (elapsed.totalSeconds() >= TenMinutes) updateTask(TenMinutesTask);
    if (elapsed.totalSeconds() >= TwentyMinutes) updateTask(TwentyMinutesTask);
}

void DailyTaskManager::scheduleReminder() {
    CustomNotificationManager::request(world(), Constants::DAILYTASK_NOTIFICATION_ID, ReminderSeconds, "Daily Task",
                                       "Complete the tasks to get free gifts", false);
}

}  // namespace yb
