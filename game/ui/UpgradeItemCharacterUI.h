#pragma once
// UpgradeItemCharacterUI: one stat row of the character selection screen (health, damage): its
// name, the current and next level's bars, and, when single stats are sold, its own button.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace yb {

class ZrCharacterSelectionUI;
class UpgradeItemCharacter;

class UpgradeItemCharacterUI : public eng::Component {
public:
    eng::Ref<ZrCharacterSelectionUI> characterSelectionUI;
    UpgradeItemCharacter* item = nullptr;  // a record of the long-lived catalogue
    eng::Ref<eng::GameObject> upgradeBtn;
    eng::Ref<eng::Text> upgradeCost;
    eng::Ref<eng::Text> itemName;
    eng::Ref<eng::Text> itemValue;  // the current value as a number beside the bars
    eng::Ref<eng::Image> currentVal;
    eng::Ref<eng::Image> afterUpgradeVal;
    bool isSingleItemUpgradeAble = false;

    void setDetails(UpgradeItemCharacter& stat, bool wholeCharacterUpgradeable);
    void ShowLockedDetails(UpgradeItemCharacter& stat);
    void UpgradePressed();

protected:
    void registerCalls() override;

private:
    void showValue(const UpgradeItemCharacter& stat);
};

}  // namespace yb
