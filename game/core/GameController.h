#pragma once
// GameController: the application hub. It lives for the whole run on the holder object,
// remembers the chosen mission and level, keeps the unlock progress, and holds a reference to
// every long-lived manager (each registers itself; readers test a reference before use).
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace yb {

class SoundController;
class ScoreManager;
class StoreManager;
class WeaponManagerStore;
class AchievementsManager;
class DailyLoginManager;
class DailyBonusManager;
class CustomNotificationManager;
class GameSceneController;
class DailyTaskManager;
class EventManager;
class ZRAdsManager;
class UIPopUpManager;
class RateUsController;
class ZrGameDataLoaderInspector;
class PromotionalSplashScreenController;
class ZRCharacterManager;

class GameController : public Singleton<GameController> {
public:
    static constexpr const char* ProgressKey = "unlockedMissions";
    static constexpr int32_t MissionCount = 3;  // missions stored in the progress

    int32_t SelectedMission = 1;
    int32_t SelectedLevel = 1;
    int32_t totalLevels = 22;
    bool shopOpened = false;

    eng::Ref<SoundController> soundController;
    eng::Ref<ScoreManager> scoreManager;
    eng::Ref<StoreManager> storeManager;
    eng::Ref<WeaponManagerStore> weaponManager;
    eng::Ref<AchievementsManager> achievementManager;
    eng::Ref<DailyLoginManager> dailyLoginManager;
    eng::Ref<DailyBonusManager> dailyBonusManager;
    eng::Ref<CustomNotificationManager> customNotificationManager;
    eng::Ref<GameSceneController> gameSceneController;
    eng::Ref<DailyTaskManager> taskManager;
    eng::Ref<EventManager> eventManager;
    eng::Ref<ZRAdsManager> adsManager;
    eng::Ref<UIPopUpManager> uiPopUpManager;
    eng::Ref<RateUsController> rateUsController;
    eng::Ref<ZrGameDataLoaderInspector> zrGameDataLoader;
    eng::Ref<PromotionalSplashScreenController> promotionalSplashes;
    eng::Ref<ZRCharacterManager> zrCharacterManager;

    int32_t unlockedMissions() const { return unlockedMissions_; }
    void setUnlockedMissions(int32_t v) { unlockedMissions_ = v; }
    int32_t unlockedLevels() const { return unlockedLevels_; }
    void setUnlockedLevels(int32_t v) { unlockedLevels_ = v; }

    // Re-read the stored progress and refresh (and return) the mission or the level part.
    int32_t getUnlockedMissions();
    int32_t getUnlockedLevels();
    // Called once when a level is won: 0 nothing unlocked, 1 next level of the mission,
    // 2 the mission was finished and the next one opened at level 1.
    int32_t UnlockNextStage();

    // First frame: load the progress (writing "1_1" on a first launch), cap the frame rate
    // on Android, keep the screen awake.
    void start() override;

private:
    struct Progress {
        int32_t mission = 1;
        int32_t level = 1;
    };
    Progress readProgress();
    std::string storedProgressOrNull();

    int32_t unlockedMissions_ = 0;
    int32_t unlockedLevels_ = 0;
};

}  // namespace yb
