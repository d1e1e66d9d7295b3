#pragma once
// AchievementsManager: the in-game achievements for the whole run. A play event advances every
// achievement of its type; the manager itself reports 20 and 30 minutes of play.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/retention/AchievementModel.h"

namespace yb {

class AchievementsManager : public eng::Component {
public:
    static constexpr float TwentyMinutesSeconds = 1200.0f;
    static constexpr float ThirtyMinutesSeconds = 1800.0f;
    static constexpr int32_t TwentyMinutesType = 6;
    static constexpr int32_t ThirtyMinutesType = 7;

    std::vector<AchievementModel> achievementModels;

    static bool& isCreated(eng::World& world);

    void updateAchievement(int32_t mtype);
    std::vector<AchievementModel*> getAllModelsWithType(int32_t mType);
    AchievementModel* getModelWithType(int32_t mType);
    AchievementModel* getModelWithId(int32_t mId);
    void setModelFromJson(std::vector<AchievementModel> list) { achievementModels = std::move(list); }
    void register20MintsTimeAchievement() { updateAchievement(TwentyMinutesType); }
    void register30MintsTimeAchievement() { updateAchievement(ThirtyMinutesType); }

    void awake() override;
    void start() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
