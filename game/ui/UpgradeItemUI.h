#pragma once
// UpgradeItemUI: one stat row of the weapons screen: the current level's bar, the next level's
// bar behind it, and the button that buys the next level at the price shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace yb {

class WeaponsUIController;
class UpgradeStat;
class UpgradeItem;

class UpgradeItemUI : public eng::Component {
public:
    eng::Ref<WeaponsUIController> weaponsUI;
    UpgradeItem* item = nullptr;  // the stat shown, a record of the long-lived catalogue
    eng::Ref<eng::GameObject> upgradeBtn;
    eng::Ref<eng::Text> upgradeCost;
    eng::Ref<eng::Text> itemName;
    eng::Ref<eng::Image> currentVal;
    eng::Ref<eng::Image> afterUpgradeVal;

    void setDetails(UpgradeItem& stat);
    void ShowLockedDetails(UpgradeItem& stat);
    void UpgradePressed();

protected:
    void registerCalls() override;
};

// The bars of a stat row: current level over the last level's value, and the next one. Shared
// by the gun and the character rows; `showButton` says whether the row may sell the next level.
void showStatBars(const UpgradeStat& stat, eng::Image* current, eng::Image* next, eng::GameObject* button,
                  eng::Text* cost, bool showButton);
void showLockedStatBars(const UpgradeStat& stat, eng::Image* current, eng::Image* next, eng::GameObject* button);

}  // namespace yb
