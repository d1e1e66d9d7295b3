#pragma once
// StoreUIController: the store screen. Its sub-screens sell the wallet's consumables (medi
// packs and armour for cash, missile and air-strike packs for coins) and let the player wear one
// owned armour pack. It sits on the menu (screen 6), in the scene "Store", and over a paused
// fight; it places the not-enough-cash pop-up for itself and for the weapons screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
class CanvasGroup;
}  // namespace eng

namespace yb {

class StoreManager;
class LoadingGamePlay;

class StoreUIController : public eng::Component {
public:
    // Sub-screens: 0 the counter (every stock at a glance), 1 medi packs, 2 armour, 3 missiles,
    // 4 air strikes, 5 how the consumables work (back returns where it was opened), 7 coins
    // running short (back returns to the counter).
    static constexpr int32_t CounterScreen = 0;
    static constexpr int32_t MediScreen = 1;
    static constexpr int32_t ArmourScreen = 2;
    static constexpr int32_t MissileScreen = 3;
    static constexpr int32_t AirStrikeScreen = 4;
    static constexpr int32_t InfoScreen = 5;
    static constexpr int32_t CoinsShortScreen = 7;
    static constexpr int32_t ReopenScreen = 1;  // shown next time after the store was hidden
    static constexpr int32_t ArmourArrowPacks = 3;  // the arrows cycle over packs 0, 1 and 2
    static constexpr const char* NotEnoughCashTemplate = "NotEnoughCashUI";
    static constexpr const char* ScreenName = "StoreSelection";
    static constexpr float FadeDelay = 0.1f;    // s
    static constexpr float FadeStep = 0.025f;   // s
    static constexpr float FadeAmount = 0.06f;  // per step
    static constexpr int FadeSteps = 20;

    // Picture and label 0 = wear it, 1 = worn, 2 = buy it.
    struct EquipButton {
        eng::Ref<eng::Image> picture;
        eng::Ref<eng::Text> label;
    };

    std::vector<eng::Ref<eng::GameObject>> storeScreens;
    std::vector<eng::Ref<eng::GameObject>> selectedPanel;
    int32_t storeScreenId = ReopenScreen;
    int32_t previousScreenId = ReopenScreen;
    eng::Ref<eng::Text> totalCoins;
    eng::Ref<eng::Text> totalCash;
    eng::Ref<eng::Text> mediPackTotalCount;
    eng::Ref<eng::Text> missilePackTotalCount;
    eng::Ref<eng::Text> airStrikePackTotalCount;
    // The same stocks again on their own tabs, and the worn armour's points on the counter.
    eng::Ref<eng::Text> mediPackOwned;
    eng::Ref<eng::Text> missilePackOwned;
    eng::Ref<eng::Text> airStrikePackOwned;
    eng::Ref<eng::Text> armourWornText;
    eng::Ref<eng::Text> mediPackSingleCost;
    eng::Ref<eng::Text> mediPackSingleValue;
    std::vector<eng::Ref<eng::GameObject>> mediItemsBig;
    std::vector<eng::Ref<eng::GameObject>> mediSelectedItem;
    int32_t mediPackIndex = 0;
    eng::Ref<eng::Text> armourPackSingleCost;
    eng::Ref<eng::Text> armourSingleValue;
    std::vector<eng::Ref<eng::GameObject>> armourItemsBig;
    std::vector<eng::Ref<eng::GameObject>> armourSelectedItem;
    std::vector<EquipButton> armourEquipBtns;
    EquipButton armourEquipBtnNew;
    std::vector<std::string> armourEquippedTextures{"Button", "ButtonActive", "ButtonOffer"};
    std::vector<std::string> armourEquppedText{"WEAR", "WORN", "BUY"};
    int32_t armourPackIndex = 0;
    eng::Ref<StoreManager> refStoreManager;
    eng::Ref<eng::GameObject> continueBtn;
    eng::Ref<eng::GameObject> backBtn;
    bool checkForTimescale = false;
    eng::Ref<eng::CanvasGroup> cg;
    bool isGamePlay = false;
    eng::Ref<LoadingGamePlay> loadingGamePlay;
    // The whole store: what the back action hides (the screen's own object when empty).
    eng::Ref<eng::GameObject> storeRoot;

    void UpdateUI();
    void updateTotalCoinsText();
    void notEnoughCoins();
    void InstantiateNotEnoughPanel();
    void OpenInApp(bool checkTime);
    // Shows the store over the paused fight at sub-screen `tab`; back resumes the fight.
    void openOverFight(int32_t tab);

    void MainScreenitemClicked(int32_t id);
    void MediPackClicked(int32_t id);
    void MediPackRightClicked();
    void MediPackLeftClicked();
    void MediPackBuyClicked();
    void MissilePackClicked(int32_t id);
    void AirStrikePackClicked(int32_t id);
    void ArmourPackClicked(int32_t id);
    void ArmourRightClicked();
    void ArmourPackLeftClicked();
    void ArmourPackBuyClicked(int32_t id);
    // The large equip button acts on the chosen pack.
    void BuyChosenArmour() { ArmourPackBuyClicked(armourPackIndex); }
    void BackClicked();
    void ContinuePressed();
    void startClicked();

    void SetInitialValues();
    void SetInitialForArmour();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    StoreManager* wallet() const;
    void showScreen(int32_t id, bool on);
    void showOnly(std::vector<eng::Ref<eng::GameObject>>& items, int32_t index);
    void showMediOffer();
    void showArmourPack();
    void setEquip(EquipButton& button, int32_t look);
    EquipButton* equipButton(int32_t id);
    int32_t equipLookOf(int32_t pack) const;
    void buyCoinPack(const std::vector<int32_t>& prices, const std::vector<int32_t>& counts, int32_t id, bool missiles);
    void raiseStoreUpdate();
    void hideStore();
    eng::Routine alphaMove();

    int uiListener_ = 0;
};

}  // namespace yb
