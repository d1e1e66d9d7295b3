#pragma once
// TaskModelUI: one entry of the tasks list: title, description, steps done, a progress bar,
// the reward, and the claim button or the claimed mark.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace yb {

class TaskModel;

class TaskModelUI : public eng::Component {
public:
    eng::Ref<eng::Button> claimButton;
    eng::Ref<eng::GameObject> claimed;
    eng::Ref<eng::Text> heading, details, stepsCount, reward;
    std::vector<int32_t> rewardDetails;
    std::vector<std::string> rewardSprites;  // 0 cash, 1 coins
    eng::Ref<eng::Image> progressVal;
    eng::Ref<eng::Image> rewardImage;
    TaskModel* model = nullptr;  // owned by the task manager, which outlives the screen

    void setModel(TaskModel* m);
    void updateUI();
    void setRewardDetails();
    void ClaimPressed();

protected:
    void registerCalls() override;
};

}  // namespace yb
