#pragma once
// AchievementsUIController: the achievements screen, a list of every in-game achievement.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Resources.h"

namespace eng {
class GameObject;
}

namespace yb {

class AchievementModel;
class AchievementModelUI;

class AchievementsUIController : public eng::Component {
public:
    std::vector<AchievementModel>* achievementModels = nullptr;  // kept by the achievements manager
    std::vector<eng::Ref<AchievementModelUI>> achievementModelsUIList;
    bool isInitialised = false;
    eng::Template achievementTemplate;
    eng::Ref<eng::GameObject> scroller;

    void initializeModels();

    void awake() override;
    void start() override;
    void onEnable() override;

private:
    void updateEntries();
};

}  // namespace yb
