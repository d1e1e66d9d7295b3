/*
 * Runs the store: it switches sub-screens, copies the wallet's stocks and prices into the texts
 * and turns button presses into purchases. awake finds or creates the StoreManager that the other
 * methods reach through wallet(), and they skip their work when it is null. A purchase compares
 * the balance, takes the price, grants the goods and raises UIUpdate, which UpdateUI listens to
 * while the screen is enabled. storeScreenId holds the open sub-screen, and checkForTimescale
 * tells hideStore to set time running again.
 */
#include "game/ui/StoreUIController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/economy/MenuSwitch.h"
#include "game/economy/StoreManager.h"
#include "game/ui/LevelServices.h"
#include "game/ui/LoadingGamePlay.h"

namespace yb {

namespace {
constexpr const char* PurchaseClip = "StoreProduct";
constexpr int MainMenuScreen = 0;
constexpr const char* MainMenuScene = "MainMenuNew";

// An index outside the table reads as 0, so an empty or short price list shows "0" instead of
// reading past its end.
int32_t entry(const std::vector<int32_t>& table, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(table.size()) ? table[static_cast<size_t>(i)] : 0;
}
void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.get()) text->text = s;
}
}  // namespace

void StoreUIController::registerCalls() {
    bindInt("MainScreenitemClicked", &StoreUIController::MainScreenitemClicked);
    bindInt("MediPackClicked", &StoreUIController::MediPackClicked);
    bind("MediPackRightClicked", &StoreUIController::MediPackRightClicked);
    bind("MediPackLeftClicked", &StoreUIController::MediPackLeftClicked);
    bind("MediPackBuyClicked", &StoreUIController::MediPackBuyClicked);
    bindInt("MissilePackClicked", &StoreUIController::MissilePackClicked);
    bindInt("AirStrikePackClicked", &StoreUIController::AirStrikePackClicked);
    bindInt("ArmourPackClicked", &StoreUIController::ArmourPackClicked);
    bind("ArmourRightClicked", &StoreUIController::ArmourRightClicked);
    bind("ArmourPackLeftClicked", &StoreUIController::ArmourPackLeftClicked);
    bindInt("ArmourPackBuyClicked", &StoreUIController::ArmourPackBuyClicked);
    bind("BuyChosenArmour", &StoreUIController::BuyChosenArmour);
    bind("BackClicked", &StoreUIController::BackClicked);
    bind("ContinuePressed", &StoreUIController::ContinuePressed);
    bind("startClicked", &StoreUIController::startClicked);
    bind("notEnoughCoins", &StoreUIController::notEnoughCoins);
}

StoreManager* StoreUIController::wallet() const { return refStoreManager.get(); }

// Looks for the wallet in a fixed order: the one the game controller holds, then one found in the
// world, then a new one on this object. This must finish before SetInitialValues, which fills the
// texts from the wallet.
void StoreUIController::awake() {
    StoreManager* found = nullptr;
    if (GameController* hub = GameController::existing(world())) found = hub->storeManager.get();
    if (!found) found = world().findObjectOfType<StoreManager>();
    if (!found) found = gameObject().addComponent<StoreManager>();
    refStoreManager = found;
    SetInitialValues();
    showScreen(storeScreenId, true);
    if (hasMenuSwitcher(world()))
        if (eng::GameObject* b = continueBtn.get()) b->setActive(true);
}

void StoreUIController::onEnable() {
    SetInitialValues();
    showScreen(storeScreenId, true);
    // The returned id is kept because onDisable needs it to remove this listener; without the
    // removal the callback would go on using a hidden screen, and enabling again would add a
    // second one.
    uiListener_ = EventManager::events(world()).UIUpdate.add([this] { UpdateUI(); });
    GameController* hub = GameController::existing(world());
    const bool fromMenuAction = hub && hub->shopOpened;
    // The flag serves one opening only: it hides the continue button this time and is cleared, so
    // the next enabling without it shows the button again.
    if (fromMenuAction) hub->shopOpened = false;
    if (eng::GameObject* b = continueBtn.get()) b->setActive(!fromMenuAction);
    LevelServices::requestInterstitial(world(), ScreenName);
    if (cg) startRoutine(alphaMove());
}

void StoreUIController::onDisable() {
    showScreen(storeScreenId, false);
    // Reset here so that the next onEnable opens on the medi packs, whichever tab was left. A
    // caller wanting another tab must set storeScreenId before activating the screen, as
    // openOverFight does.
    storeScreenId = ReopenScreen;
    for (size_t i = 0; i < storeScreens.size(); ++i) showScreen(static_cast<int32_t>(i), false);
    EventManager::events(world()).UIUpdate.remove(uiListener_);
}

// In the menu the back key belongs to the screen switcher and its table; in the store's own
// scene and over a paused fight it is the store's back action.
void StoreUIController::update() {
    eng::Input& input = eng::Input::of(world());
    // This test only looks at the key, so with a menu switcher present the press is left for it.
    // BackClicked runs only once takeKeyDown has claimed the press.
    if (!input.getKeyDown(eng::KeyCode::Escape) || hasMenuSwitcher(world())) return;
    if (input.takeKeyDown(eng::KeyCode::Escape)) BackClicked();
}

// Fades the screen in: 0.1 s hidden, then 20 steps of 0.06 at 0.025 s intervals. Step 16 reaches
// 0.96, step 17 is capped at 1, and the rest hold it there. The waits use real time because
// openOverFight sets the time scale to 0, under which scaled waits would not advance.
eng::Routine StoreUIController::alphaMove() {
    eng::CanvasGroup* group = cg.get();
    if (!group) co_return;
    group->alpha = 0.0f;
    co_await eng::waitRealtime(FadeDelay);
    for (int i = 0; i < FadeSteps; ++i) {
        // The group is fetched again after each wait, since it may have gone away while the
        // routine was suspended.
        if (eng::CanvasGroup* g = cg.get()) g->alpha = std::min(1.0f, g->alpha + FadeAmount);
        co_await eng::waitRealtime(FadeStep);
    }
    // Ends fully opaque even if the fade constants are changed so that steps times amount falls
    // short of 1.
    if (eng::CanvasGroup* g = cg.get()) g->alpha = 1.0f;
}

// ---- Counters ------------------------------------------------------------------------------------

void StoreUIController::UpdateUI() {
    // Writes each consumable's stock twice, once for the counter and once for its own tab, so both
    // have to be kept together when a stock is added.
    StoreManager* store = wallet();
    if (!store) return;
    setText(mediPackTotalCount, std::to_string(store->GetMediPackCount()));
    setText(missilePackTotalCount, std::to_string(store->GetMissileCount()));
    setText(airStrikePackTotalCount, std::to_string(store->GetAirStrikeCount()));
    setText(mediPackOwned, std::to_string(store->GetMediPackCount()));
    setText(missilePackOwned, std::to_string(store->GetMissileCount()));
    setText(airStrikePackOwned, std::to_string(store->GetAirStrikeCount()));
    const int32_t worn = store->GetSelectedArmour();
    // With no armour worn the text is "none"; a worn pack with 40 points left reads "40 left".
    setText(armourWornText, worn == StoreManager::NoArmour ? std::string("none") : std::to_string(store->GetArmourPoints(worn)) + " left");
    updateTotalCoinsText();
}

void StoreUIController::updateTotalCoinsText() {
    StoreManager* store = wallet();
    if (!store) return;
    setText(totalCoins, std::to_string(store->GetTotalCoinsCount()));
    setText(totalCash, std::to_string(store->GetTotalCashCount()));
}

void StoreUIController::raiseStoreUpdate() { EventManager::events(world()).UIUpdate.raise(); }

// Refreshes texts, highlights and offers but does not switch a sub-screen on, which is why awake
// and onEnable call showScreen after it.
void StoreUIController::SetInitialValues() {
    UpdateUI();
    showOnly(selectedPanel, storeScreenId);
    showMediOffer();
    SetInitialForArmour();
}

// ---- Showing -------------------------------------------------------------------------------------

void StoreUIController::showScreen(int32_t id, bool on) {
    // An id without a screen is ignored, so callers can pass a tab number without checking it
    // against the list.
    if (id < 0 || id >= static_cast<int32_t>(storeScreens.size())) return;
    if (eng::GameObject* s = storeScreens[static_cast<size_t>(id)].get()) s->setActive(on);
}

// Exactly the item at index is left on. An index beyond the list matches nothing and turns the
// whole list off, as happens to the tab highlights when a page has no entry in selectedPanel.
void StoreUIController::showOnly(std::vector<eng::Ref<eng::GameObject>>& items, int32_t index) {
    for (size_t i = 0; i < items.size(); ++i)
        if (eng::GameObject* g = items[i].get()) g->setActive(static_cast<int32_t>(i) == index);
}

void StoreUIController::showMediOffer() {
    StoreManager* store = wallet();
    if (!store) return;
    setText(mediPackSingleCost, std::to_string(entry(store->mediPackCoinPrice, mediPackIndex)));
    setText(mediPackSingleValue, "x" + std::to_string(entry(store->mediPackItemCount, mediPackIndex)));
    showOnly(mediItemsBig, mediPackIndex);
    showOnly(mediSelectedItem, mediPackIndex);
}

void StoreUIController::showArmourPack() {
    StoreManager* store = wallet();
    if (!store) return;
    setText(armourPackSingleCost, std::to_string(entry(store->armourPackCoinPrice, armourPackIndex)));
    setText(armourSingleValue, std::to_string(entry(store->armourPackItemCount, armourPackIndex)));
    showOnly(armourItemsBig, armourPackIndex);
    showOnly(armourSelectedItem, armourPackIndex);
}

// look picks the picture and the label by the same number, so the two lists must keep the same
// order. A number outside a list leaves the old picture or label in place, though the picture's
// object is still switched on.
void StoreUIController::setEquip(EquipButton& button, int32_t look) {
    if (eng::Image* p = button.picture.get()) {
        p->gameObject().setActive(true);
        if (look >= 0 && look < static_cast<int32_t>(armourEquippedTextures.size()))
            p->sprite = armourEquippedTextures[static_cast<size_t>(look)];
    }
    if (eng::Text* l = button.label.get())
        if (look >= 0 && look < static_cast<int32_t>(armourEquppedText.size()))
            l->text = armourEquppedText[static_cast<size_t>(look)];
}

StoreUIController::EquipButton* StoreUIController::equipButton(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(armourEquipBtns.size())) return nullptr;
    return &armourEquipBtns[static_cast<size_t>(id)];
}

int32_t StoreUIController::equipLookOf(int32_t pack) const {
    const StoreManager* store = refStoreManager.get();
    // Ownership is tested first, so a pack that is not owned gives 2 whatever is selected; a
    // missing wallet gives 2 as well.
    if (!store || !store->isArmourPurchased(pack)) return 2;
    return store->GetSelectedArmour() == pack ? 1 : 0;
}

void StoreUIController::SetInitialForArmour() {
    StoreManager* store = wallet();
    if (!store) return;
    for (size_t i = 0; i < armourEquipBtns.size(); ++i)
        if (store->isArmourPurchased(static_cast<int32_t>(i))) setEquip(armourEquipBtns[i], 0);
    // The large button follows the chosen pack, not the worn one. With pack 0 worn, choosing pack
    // 0 gives look 1, an owned pack 1 gives 0, and a pack 2 not yet bought gives 2.
    const int32_t sel = store->GetSelectedArmour();
    if (!store->isArmourPurchased(armourPackIndex)) setEquip(armourEquipBtnNew, 2);
    else if (sel != StoreManager::NoArmour) setEquip(armourEquipBtnNew, sel == armourPackIndex ? 1 : 0);
    // Owned and nothing worn yet: the chosen pack offers to be worn.
    else setEquip(armourEquipBtnNew, 0);
    showArmourPack();
}

// ---- Tabs and leaving -------------------------------------------------------------------------------

void StoreUIController::MainScreenitemClicked(int32_t id) {
    // Hiding comes before showing so that pressing the tab already open leaves it visible; the
    // other order would blank it.
    showScreen(storeScreenId, false);
    // Kept for the info page's back action: opened from tab 3, it returns to tab 3.
    previousScreenId = storeScreenId;
    storeScreenId = id;
    showScreen(id, true);
    LevelServices::play(world(), LevelSound::ButtonClick);
    showOnly(selectedPanel, id);
}

void StoreUIController::BackClicked() {
    LevelServices::play(world(), LevelSound::ButtonClick);
    // The info and coins-short pages step back inside the store, while the tabs leave it. An id
    // not listed here gets the click sound and nothing else.
    switch (storeScreenId) {
        case InfoScreen:
            showScreen(InfoScreen, false);
            storeScreenId = previousScreenId;
            showScreen(storeScreenId, true);
            showOnly(selectedPanel, storeScreenId);
            return;
        case CoinsShortScreen:
            showScreen(CoinsShortScreen, false);
            // Goes to the counter rather than to previousScreenId, so a player short of coins does
            // not land on the pack tab again.
            storeScreenId = CounterScreen;
            showScreen(CounterScreen, true);
            showOnly(selectedPanel, CounterScreen);
            return;
        case 0: case 1: case 2: case 3: case 4: case 6:
            hideStore();
            return;
        default:
            return;
    }
}

void StoreUIController::hideStore() {
    // Without a separate root, the object carrying this component is what gets hidden.
    eng::GameObject* root = storeRoot ? storeRoot.get() : &gameObject();
    const bool resumeFight = checkForTimescale;
    // Cleared as soon as it is copied, so that a later back action on the menu does not touch the
    // time scale again.
    checkForTimescale = false;
    // Has to come before the menu switch, whose success returns early and would otherwise leave
    // time stopped. The scale becomes 1, not whatever it was before the store opened.
    if (resumeFight) world().time().setTimeScale(1.0f);
    // When the switch succeeds, the root is not deactivated here and no scene is loaded.
    if (switchMenuScreen(world(), MainMenuScreen)) return;
    root->setActive(false);
    // The store's own scene has nothing under it: going back means the main menu.
    if (!isGamePlay) world().scenes().loadScene(MainMenuScene);
}

void StoreUIController::ContinuePressed() {
    // Over a fight there is no level to start, so continuing means going back, with the time scale
    // handled by hideStore.
    if (isGamePlay) return BackClicked();
    LevelServices::play(world(), LevelSound::ButtonClick);
    startClicked();
}

void StoreUIController::startClicked() {
    LevelServices::play(world(), LevelSound::ButtonClick);
    if (LoadingGamePlay* loading = loadingGamePlay.get()) loading->LoadScene();
}

// Stops time, opens the store at the given tab and arms the flag that lets hideStore resume the
// fight.
void StoreUIController::openOverFight(int32_t tab) {
    eng::GameObject* root = storeRoot ? storeRoot.get() : &gameObject();
    world().time().setTimeScale(0.0f);
    // Set before activation because onEnable shows whatever storeScreenId holds, which after an
    // earlier hiding would be the medi packs.
    storeScreenId = tab;
    root->setActive(true);
    gameObject().setActive(true);
    // Selects the tab explicitly as well, which covers a store that was already active and so gets
    // no new onEnable.
    MainScreenitemClicked(tab);
    checkForTimescale = true;
}

// ---- Pop-up --------------------------------------------------------------------------------------

void StoreUIController::notEnoughCoins() { InstantiateNotEnoughPanel(); }

void StoreUIController::InstantiateNotEnoughPanel() {
    eng::Transform* parent = transform().parent();
    // The pop-up goes beside the store screen, under the same parent, and under the screen itself
    // only when there is no parent.
    eng::GameObject* under = parent ? &parent->gameObject() : &gameObject();
    eng::GameObject* popup = world().resources().instantiate(NotEnoughCashTemplate, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), under);
    if (!popup) return;
    if (auto* r = popup->getComponent<eng::RectTransform>()) {
        // Stretching, centring and unit scale make the pop-up fill its new parent regardless of
        // the position and scale it was created with.
        r->stretchToFill();
        r->anchoredPosition = {0.0f, 0.0f};
        r->transform().setLocalScale(eng::Vec3(1.0f));
    }
    popup->setActive(true);
}

void StoreUIController::OpenInApp(bool checkTime) {
    InstantiateNotEnoughPanel();
    // false leaves the flag as it is rather than clearing it, so a fight already paused by
    // openOverFight still resumes on leaving.
    if (checkTime) checkForTimescale = true;
}

// ---- Medi packs (cash) ---------------------------------------------------------------------------

void StoreUIController::MediPackClicked(int32_t id) {
    // Only chooses the pack to display; no cash moves until MediPackBuyClicked.
    mediPackIndex = id;
    showMediOffer();
    LevelServices::play(world(), LevelSound::ButtonClick);
}

void StoreUIController::MediPackRightClicked() {
    StoreManager* store = wallet();
    world().log().info(" medi pack " + std::to_string(mediPackIndex));
    // The price list sets how many packs the arrows cycle through: with four prices, right from 3
    // goes to 0.
    const int32_t n = store ? static_cast<int32_t>(store->mediPackCoinPrice.size()) : 0;
    if (n == 0) return;
    MediPackClicked(mediPackIndex >= n - 1 ? 0 : mediPackIndex + 1);
}

void StoreUIController::MediPackLeftClicked() {
    StoreManager* store = wallet();
    const int32_t n = store ? static_cast<int32_t>(store->mediPackCoinPrice.size()) : 0;
    // Without this return, an empty list would make the left arrow choose pack -1.
    if (n == 0) return;
    MediPackClicked(mediPackIndex <= 0 ? n - 1 : mediPackIndex - 1);
}

void StoreUIController::MediPackBuyClicked() {
    StoreManager* store = wallet();
    if (!store) return;
    const int32_t price = entry(store->mediPackCoinPrice, mediPackIndex);
    // A balance equal to the price is enough: 50 cash buys a pack costing 50 and leaves 0.
    if (store->GetTotalCashCount() < price) {
        InstantiateNotEnoughPanel();
    } else {
        store->consumeCash(price);
        store->GiveMediPack(entry(store->mediPackItemCount, mediPackIndex));
        LevelServices::playClip(world(), PurchaseClip);
    }
    // Raised after both outcomes. This screen's own counters refresh through the UpdateUI
    // listener, so there is no direct call here.
    raiseStoreUpdate();
    LevelServices::play(world(), LevelSound::ButtonClick);
}

// ---- Missiles and air strikes (coins) ----------------------------------------------------------------

void StoreUIController::buyCoinPack(const std::vector<int32_t>& prices, const std::vector<int32_t>& counts, int32_t id,
                                    bool missiles) {
    // Shared by missiles and air strikes: the caller passes the matching price and count tables,
    // and missiles decides which stock grows. id indexes both tables, so price and count entries
    // must stay in the same order.
    StoreManager* store = wallet();
    if (!store) return;
    const int32_t price = entry(prices, id);
    if (store->GetTotalCoinsCount() < price) {
        // The cash window would offer cash for a coin shortfall: the store's own coins page says
        // where coins come from instead.
        MainScreenitemClicked(CoinsShortScreen);
    } else {
        // Price and goods are handed over before the update is raised, so listeners read the new
        // balance and stock together.
        store->consumeCoins(price);
        if (missiles) store->GiveMissile(entry(counts, id));
        else store->GiveAirStrike(entry(counts, id));
        LevelServices::playClip(world(), PurchaseClip);
        raiseStoreUpdate();
    }
    UpdateUI();
}

// Unlike the medi and armour tabs there is no separate buy step: pressing a pack pays for it at
// once.
void StoreUIController::MissilePackClicked(int32_t id) {
    if (StoreManager* store = wallet()) buyCoinPack(store->missilePackCoinPrice, store->missilePackItemCount, id, true);
}

void StoreUIController::AirStrikePackClicked(int32_t id) {
    if (StoreManager* store = wallet()) buyCoinPack(store->airStrikePackCoinPrice, store->airStrikePackItemCount, id, false);
}

// ---- Armour (cash) ----------------------------------------------------------------------------------

void StoreUIController::ArmourPackClicked(int32_t id) {
    // Set before the calls below, since showArmourPack reads the index for price, value and
    // highlights. The pack is only displayed here; buying or wearing it is left to
    // ArmourPackBuyClicked.
    armourPackIndex = id;
    showArmourPack();
    setEquip(armourEquipBtnNew, equipLookOf(id));
    LevelServices::play(world(), LevelSound::ButtonClick);
}

void StoreUIController::ArmourRightClicked() {
    // Wraps by the constant 3, not by the size of the price table: right from pack 2 gives 0, and
    // left from 0 gives 2. A further pack would stay out of the arrows' reach until
    // ArmourArrowPacks is raised.
    ArmourPackClicked(armourPackIndex >= ArmourArrowPacks - 1 ? 0 : armourPackIndex + 1);
}

void StoreUIController::ArmourPackLeftClicked() {
    ArmourPackClicked(armourPackIndex <= 0 ? ArmourArrowPacks - 1 : armourPackIndex - 1);
}

// Wears the chosen pack if it is owned, otherwise buys it and wears it at once. The pack acted on
// is armourPackIndex; id only names the list button repainted after a purchase. BuyChosenArmour
// passes the same number for both.
void StoreUIController::ArmourPackBuyClicked(int32_t id) {
    StoreManager* store = wallet();
    if (!store) return;
    // Read before SetSelectedArmour replaces it, because the button of the pack being taken off
    // must return to look 0.
    const int32_t sel = store->GetSelectedArmour();
    // The chosen pack is already worn, so nothing is charged or repainted.
    if (sel == armourPackIndex) return;
    // An owned pack is swapped in without payment. With pack 0 worn and pack 1 chosen, button 0
    // goes back to 0, the large button shows 1, and pack 1 becomes the selected armour.
    if (store->isArmourPurchased(armourPackIndex)) {
        if (sel != StoreManager::NoArmour)
            if (EquipButton* b = equipButton(sel)) setEquip(*b, 0);
        setEquip(armourEquipBtnNew, 1);
        store->SetSelectedArmour(armourPackIndex);
        UpdateUI();
        return;
    }
    const int32_t price = entry(store->armourPackCoinPrice, armourPackIndex);
    if (store->GetTotalCashCount() >= price) {
        store->consumeCash(price);
        // Ownership is recorded before the pack is selected, so a pack bought here is already
        // owned when it becomes the worn one.
        store->setArmourPurchased(armourPackIndex);
        if (EquipButton* b = equipButton(id)) setEquip(*b, 1);
        if (sel != StoreManager::NoArmour)
            if (EquipButton* b = equipButton(sel)) setEquip(*b, 0);
        setEquip(armourEquipBtnNew, 1);
        store->SetSelectedArmour(armourPackIndex);
        LevelServices::playClip(world(), PurchaseClip);
        // Comes after the selection is stored, so that the worn-armour text shows the new pack's
        // points.
        UpdateUI();
        raiseStoreUpdate();
        return;
    }
    // Reached only when the cash falls short: ownership and selection stay as they were, and the
    // player gets the pop-up.
    InstantiateNotEnoughPanel();
    UpdateUI();
    raiseStoreUpdate();
    LevelServices::play(world(), LevelSound::ButtonClick);
}

}  // namespace yb
