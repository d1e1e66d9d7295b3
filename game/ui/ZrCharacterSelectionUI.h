#pragma once
// ZrCharacterSelectionUI: the character selection screen. It shows one character at a time
// (the turning figure, its name and stat rows), steps through them, buys the shown one or one
// more level of its stats, hands an owned one to the fight, and on "next" remembers the choice
// and starts loading the fight.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace yb {

class ZRCharacterManager;
class StoreManager;
class UpgradeItemCharacterUI;
class UpgradeItemCharacter;
class CharacterModel;
class LoadingGamePlay;

class ZrCharacterSelectionUI : public eng::Component {
public:
    static constexpr const char* NotEnoughCash = "Not Enough cash";

    bool isWholeCharacterUpgradeable = true;
    int32_t currentCharacterId = 0;
    eng::Ref<ZRCharacterManager> characterManager;
    eng::Ref<StoreManager> storeManager;
    std::vector<eng::Ref<eng::GameObject>> characters;
    eng::Ref<eng::GameObject> purchaseBtn;
    eng::Ref<eng::GameObject> nextBtn;
    eng::Ref<eng::GameObject> upgradeBtn;
    eng::Ref<eng::Text> purchaseCost;
    eng::Ref<eng::Text> upgradeCost;  // the whole upgrade's price on its button
    eng::Ref<eng::Text> characterName;
    std::vector<eng::Ref<UpgradeItemCharacterUI>> upgradeItemsArray;
    eng::Ref<LoadingGamePlay> loadingGamePlay;
    // The turning figures and their camera: shown only while this screen is.
    eng::Ref<eng::GameObject> stage;

    void UpdateUIDetails();
    void ShowHideUpgradeBtn(bool val);
    void RightClicked();
    void LeftClicked();
    void CharacterClicked(int32_t id);
    void CharacterBuyClicked();
    void UpgradeByItem(UpgradeItemCharacter& item);
    void Upgrade();
    void NextClicked();

    void start() override;
    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    CharacterModel* shownCharacter();
    void stepTo(int32_t id);
    void afterPurchaseAttempt();
    void handToFight(CharacterModel& character);
};

}  // namespace yb
