/*
 * Loads the unlock progress from one "mission_level" string and moves it forward when the newest
 * open level is won. The unlocked fields are a copy in memory: start fills them, the two getters
 * refresh them from the store, and UnlockNextStage compares against them. They are 0 until start
 * has run, so a win reported earlier would not match mission 1.
 */
#include "game/core/GameController.h"

#include <charconv>
#include <string>

namespace yb {

namespace {
constexpr int kAndroidFrameRateCap = 30;  // frames per second

// Succeeds only if the whole text is a number that fits, so "7x", an empty part and an overflowing
// value are all rejected.
bool parseInt(std::string_view text, int32_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}
}  // namespace

GameController::Progress GameController::readProgress() {
    // Splits at the first underscore: "2_7" gives mission 2 and level 7, while "1_2_3" fails
    // because "2_3" is not a number.
    std::string stored = world().prefs().getString(ProgressKey, "1_1");
    auto sep = stored.find('_');
    Progress p;
    if (sep == std::string::npos || !parseInt(std::string_view(stored).substr(0, sep), p.mission) ||
        !parseInt(std::string_view(stored).substr(sep + 1), p.level)) {
        // Only this class writes the value, always as M_L; anything else is treated as a fresh start.
        world().log().error("ZR :: stored progress '" + stored + "' is not of the form M_L; using 1_1");
        // Returns a fresh value, since p may already hold a parsed mission.
        return Progress{};
    }
    return p;
}

std::string GameController::storedProgressOrNull() {
    auto& prefs = world().prefs();
    return prefs.hasKey(ProgressKey) ? prefs.getString(ProgressKey, "1_1") : std::string("null");
}

void GameController::start() {
    auto& prefs = world().prefs();
    if (prefs.hasKey(ProgressKey)) {
        Progress p = readProgress();
        unlockedMissions_ = p.mission;
        unlockedLevels_ = p.level;
    } else {
        prefs.setString(ProgressKey, "1_1");
        unlockedMissions_ = 1;
        unlockedLevels_ = 1;
    }
    auto& app = world().app();
    if (app.platform == eng::RuntimePlatform::Android) app.targetFrameRate = kAndroidFrameRateCap;
    app.screenNeverSleeps = true;
}

int32_t GameController::getUnlockedMissions() {
    unlockedMissions_ = readProgress().mission;
    return unlockedMissions_;
}

int32_t GameController::getUnlockedLevels() {
    unlockedLevels_ = readProgress().level;
    return unlockedLevels_;
}

int32_t GameController::UnlockNextStage() {
    auto& log = world().log();
    auto& prefs = world().prefs();
    log.info(" unlockedMissions : " + std::to_string(unlockedMissions_) + "  selectedMission :" +
             std::to_string(SelectedMission));
    for (int i = 0; i < 2; ++i)
        log.info(" selectedStage : " + std::to_string(SelectedLevel) + "  unlockedStages : " + std::to_string(unlockedLevels_));
    log.info(" unlocked  " + storedProgressOrNull());

    int32_t result = 0;
    // Only a win on the newest open level unlocks something; replaying an older one returns 0.
    if (unlockedMissions_ == SelectedMission && SelectedLevel == unlockedLevels_) {
        if (SelectedLevel < totalLevels) {
            // With 22 levels, winning mission 1 level 5 stores "1_6"; winning level 22 stores
            // "2_1".
            unlockedLevels_ = SelectedLevel + 1;
            prefs.setString(ProgressKey, std::to_string(unlockedMissions_) + "_" + std::to_string(unlockedLevels_));
            result = 1;
        } else if (SelectedLevel == totalLevels) {
            unlockedMissions_ += 1;
            unlockedLevels_ = 1;
            // Past the last mission only the fields in memory advance, and the store keeps its
            // value.
            if (unlockedMissions_ <= MissionCount) prefs.setString(ProgressKey, std::to_string(unlockedMissions_) + "_1");
            result = 2;
        }
    }
    log.info(" unlocked after " + storedProgressOrNull());
    return result;
}

}  // namespace yb
