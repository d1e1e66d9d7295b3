#pragma once
// DailyBonusRewardItemUI: one row of the bonus calendar: "DAY n", the picture of the first kind
// of reward the day pays and its amount.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/retention/DailyBonusRewardItem.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace yb {

class DailyBonusRewardItemUI : public eng::Component {
public:
    eng::Ref<eng::Text> dayText;
    eng::Ref<eng::Text> rewardVal;
    eng::Ref<eng::Image> rewardImg;
    const DailyBonusRewardItem* refItem = nullptr;
    std::vector<std::string> rewardImages;  // pictures by reward kind

    // With no item the row keeps what it showed.
    void setData(const DailyBonusRewardItem* bItem);
};

}  // namespace yb
