#pragma once
// TaskPanelUI: the frame of the tasks and achievements screens: its tabs switch the panel
// shown, and a claim shows the reward pop-up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace yb {

class TaskPanelUI : public eng::Component {
public:
    int screenId = 0;
    std::vector<eng::Ref<eng::GameObject>> panelsArray;
    std::vector<eng::Ref<eng::GameObject>> selectedPanel;  // the tabs' highlights
    eng::Ref<eng::GameObject> rewardScreen;
    std::vector<std::string> rewardSprites;

    void setSelectedBtn(int id);
    void Exit();
    void PlayRewardAnimation();

    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    void show(int id, bool on);
};

}  // namespace yb
