#pragma once
// AchievementModelUI: one entry of the achievements list: title, description, steps, a
// progress bar, the reward and the claim button or the claimed mark.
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

class AchievementModel;

class AchievementModelUI : public eng::Component {
public:
    eng::Ref<eng::Button> claimButton;
    eng::Ref<eng::Text> claimedText;
    eng::Ref<eng::GameObject> claimed;
    eng::Ref<eng::Text> heading, details, stepsCount, reward;
    eng::Ref<eng::Image> progressVal;
    eng::Ref<eng::Image> rewardImage;
    std::vector<std::string> rewardSprites;  // 0 cash, 1 coins
    std::vector<int32_t> rewardDetails;
    AchievementModel* model = nullptr;  // owned by the achievements manager

    void setModel(AchievementModel* m);
    void updateUI();
    void setRewardDetails();
    void ClaimPressed();

protected:
    void registerCalls() override;
};

}  // namespace yb
