#pragma once
// WeaponsUIController: the weapons screen. It shows one gun of the catalogue at a time, steps
// through them, buys the shown gun and the next level of any of its stats.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace yb {

class WeaponManagerStore;
class StoreManager;
class UpgradeItemUI;
class UpgradeItem;
class GunModel;

class WeaponsUIController : public eng::Component {
public:
    static constexpr const char* ScreenName = "Weapon Selection Menu";
    static constexpr int32_t GunAchievement = 4;
    static constexpr int32_t UpgradeTaskType = 4;

    int32_t currentGunId = 0;
    eng::Ref<WeaponManagerStore> weaponManager;
    eng::Ref<StoreManager> storeManager;
    std::vector<eng::Ref<eng::GameObject>> guns;
    eng::Ref<eng::GameObject> purchaseBtn;
    eng::Ref<eng::Text> purchaseCost;
    eng::Ref<eng::Text> GunName;
    std::vector<eng::Ref<UpgradeItemUI>> upgradeItemsArray;
    std::vector<eng::Ref<eng::GameObject>> selectedItem;

    void UpdateUIDetails();
    void RightClicked();
    void LeftClicked();
    void GunClicked(int32_t id);
    void setSelectedItem();
    void GunBuyClicked();
    void UpgradePressed(UpgradeItem& item);

    void onEnable() override;
    void start() override;

protected:
    void registerCalls() override;

private:
    GunModel* shownGun();
    void stepTo(int32_t id);
    void afterPurchaseAttempt();
    void notEnoughCash();
};

}  // namespace yb
