/*
 * Holds the achievements and passes play events to those of the matching type. awake registers the
 * manager and prepares the models, and start sets two timers. Timed and outside events both go
 * through updateAchievement, which collects the matching models and lets them advance themselves.
 */
#include "game/retention/AchievementsManager.h"

#include "engine/core/World.h"
#include "game/core/LongLivedManager.h"

namespace yb {

bool& AchievementsManager::isCreated(eng::World& world) { return yb::isCreated<AchievementsManager>(world); }

void AchievementsManager::registerCalls() {
    bind("register20MintsTimeAchievement", &AchievementsManager::register20MintsTimeAchievement);
    bind("register30MintsTimeAchievement", &AchievementsManager::register30MintsTimeAchievement);
}

void AchievementsManager::awake() {
    // A refused registration returns here, before the models are initialised.
    if (!registerLongLived(*this, &GameController::achievementManager, DuplicateRemoval::EndOfFrame)) return;
    for (AchievementModel& m : achievementModels) m.initializeModel(world());
}

void AchievementsManager::start() {
    // Timers find their methods by text, so these strings must match the names given to bind in
    // registerCalls.
    invoke("register20MintsTimeAchievement", TwentyMinutesSeconds);
    invoke("register30MintsTimeAchievement", ThirtyMinutesSeconds);
}

void AchievementsManager::updateAchievement(int32_t mtype) {
    std::vector<AchievementModel*> models = getAllModelsWithType(mtype);
    if (models.empty()) {
        world().log().info("ZR :: no achievement found with type " + std::to_string(mtype));
        return;
    }
    for (AchievementModel* m : models) m->updateAchievementModel(world(), mtype);
}

// The pointers lead into achievementModels itself; replacing the list through setModelFromJson
// makes them invalid, so use them at once.
std::vector<AchievementModel*> AchievementsManager::getAllModelsWithType(int32_t mType) {
    std::vector<AchievementModel*> out;
    for (AchievementModel& m : achievementModels)
        if (m.type == mType) out.push_back(&m);
    return out;
}

// When several achievements share a type, the first in list order is returned; null means none
// matched.
AchievementModel* AchievementsManager::getModelWithType(int32_t mType) {
    for (AchievementModel& m : achievementModels)
        if (m.type == mType) return &m;
    return nullptr;
}

AchievementModel* AchievementsManager::getModelWithId(int32_t mId) {
    for (AchievementModel& m : achievementModels)
        if (m.id == mId) return &m;
    return nullptr;
}

}  // namespace yb
