#pragma once
// LevelSelectionItem: one stage button on a mission's map, drawn locked, unlocked (the cleared
// picture) or selected; a press tells the level screen which stage was chosen.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace yb {

class LevelSelectionUI;

class LevelSelectionItem : public eng::Component {
public:
    int32_t lvlNumb = 0;
    int32_t missionNumber = 0;
    eng::Ref<eng::Text> lvlNumbtxt;
    eng::Ref<eng::Image> thumb;
    eng::Ref<eng::GameObject> lockImage;
    eng::Ref<LevelSelectionUI> refLevelSelection;
    bool islocked = true;

    void SetInitials(int32_t missionNumb) { missionNumber = missionNumb; }
    void UnlockLevel();
    void LockLevel();
    void SetAsNormal();
    void SetAsSelected();
    void LevelClicked();

    void start() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    LevelSelectionUI* levelScreen();
};

}  // namespace yb
