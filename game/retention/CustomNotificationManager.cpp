/*
 * Builds reminder requests and hands them to the platform's notification service. Other systems
 * come in through request, which finds the manager in the game hub; the manager's own reminders
 * start in awake and start. Both ways end in setNotificationWithId, which converts the delay,
 * translates the words and chooses the timing mode. A stored flag keeps the repeating reminder
 * from being set up again on later runs.
 */
#include "game/retention/CustomNotificationManager.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/services/PlatformServices.h"
#include "game/core/Constants.h"
#include "game/core/LongLivedManager.h"

namespace yb {

namespace {
constexpr int64_t MsPerSecond = 1000;
}

bool& CustomNotificationManager::isCreated(eng::World& world) { return yb::isCreated<CustomNotificationManager>(world); }

void CustomNotificationManager::request(eng::World& world, int32_t id, int32_t delay, const std::string& title,
                                        const std::string& desc, bool isRepeating) {
    CustomNotificationManager* manager = GameController::Instance(world).customNotificationManager.get();
    if (manager) manager->setNotificationWithId(id, delay, title, desc, isRepeating);
}

void CustomNotificationManager::awake() {
    if (!registerLongLived(*this, &GameController::customNotificationManager, DuplicateRemoval::EndOfFrame)) return;
    // A one-time reminder, three hours (10800 seconds) after this point; it sits below the
    // registration check so that a refused duplicate schedules nothing.
    setNotificationWithId(Constants::QUARTER_NOTIFICATION_ID, QuarterDelaySeconds, "Champ!!!",
                          "Are you scared to defend country assets.??", false);
}

void CustomNotificationManager::start() {
    auto& prefs = world().prefs();
    if (prefs.getInt(RepeatingSetUpKey, 0) != 0) return;
    // The delay is also the repeat interval: 43200 seconds give a reminder every twelve hours.
    setNotificationWithId(Constants::ALLTIME_NOTIFICATION_ID, AllTimeDelaySeconds, Constants::settings(world()).GAME_NAME,
                          "Get ready for exciting surprise", true);
    prefs.setInt(RepeatingSetUpKey, 1);
}

void CustomNotificationManager::setNotificationWithId(int32_t id, int32_t delay, const std::string& title,
                                                      const std::string& desc, bool isRepeating) {
    eng::NotificationRequest r;
    r.id = id;
    // Widened before multiplying, because a 32-bit product would overflow for delays beyond about
    // 24 days.
    r.delayMs = static_cast<int64_t>(delay) * MsPerSecond;
    // A repeating request with a delay of 43200 gets 43200000 ms in both fields; a one-time
    // request has a repeat of 0.
    r.repeatMs = isRepeating ? r.delayMs : 0;
    // The reminder reaches the player outside the game: it is worded in their language now.
    const eng::Localization& words = eng::Localization::of(world());
    r.title = words.translate(title);
    r.text = words.translate(desc);
    r.red = 255;
    r.green = 68;
    r.blue = 68;
    r.alpha = 255;
    r.sound = r.vibrate = r.lights = true;
    r.smallIcon = SmallIcon;
    // One-time reminders ask for exact delivery even while the device idles; repeating ones accept
    // looser timing.
    r.executeMode = isRepeating ? eng::NotificationExecuteMode::Inexact : eng::NotificationExecuteMode::ExactAndAllowWhileIdle;
    eng::PlatformServices::of(world()).notifications->schedule(r);
}

}  // namespace yb
