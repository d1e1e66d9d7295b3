/*
 * Keeps one catalogue index, currentCharacterId, and redraws the whole screen from it after a step
 * or a purchase. Stepping and buying both end in UpdateUIDetails, which reads the character and
 * its unlocked state from the catalogue and switches the buttons, rows and prices to match.
 * Drawing has a side effect: an owned character is handed to the fight as soon as it is shown.
 * Purchases check the wallet, change the character, then take the cash. start() has to run first,
 * since it finds the catalogue and the wallet that the other calls depend on.
 */
#include "game/ui/ZrCharacterSelectionUI.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/economy/CharacterModel.h"
#include "game/economy/StoreManager.h"
#include "game/economy/ZRCharacterManager.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/ui/LevelServices.h"
#include "game/ui/LoadingGamePlay.h"
#include "game/ui/StoreUIController.h"
#include "game/ui/UpgradeItemCharacterUI.h"

namespace yb {

namespace {
constexpr const char* PurchaseClip = "StoreProduct";
}  // namespace

// Ties call names to methods, with bindInt for the one that takes an index. UpgradeByItem is not
// in the list, as it needs a reference to an item and is called directly.
void ZrCharacterSelectionUI::registerCalls() {
    bind("RightClicked", &ZrCharacterSelectionUI::RightClicked);
    bind("LeftClicked", &ZrCharacterSelectionUI::LeftClicked);
    bindInt("CharacterClicked", &ZrCharacterSelectionUI::CharacterClicked);
    bind("CharacterBuyClicked", &ZrCharacterSelectionUI::CharacterBuyClicked);
    bind("Upgrade", &ZrCharacterSelectionUI::Upgrade);
    bind("NextClicked", &ZrCharacterSelectionUI::NextClicked);
}

void ZrCharacterSelectionUI::onEnable() {
    if (eng::GameObject* s = stage.get()) s->setActive(true);
}

void ZrCharacterSelectionUI::onDisable() {
    if (eng::GameObject* s = stage.get()) s->setActive(false);
}

// A catalogue assigned beforehand is kept, while the wallet is replaced by the hub's whenever a
// GameController exists. GameController::existing may answer null, and then the assigned wallet
// stays.
void ZrCharacterSelectionUI::start() {
    if (!characterManager) characterManager = world().findObjectOfType<ZRCharacterManager>();
    if (GameController* hub = GameController::existing(world())) storeManager = hub->storeManager;
    const int32_t stored = world().prefs().getInt(ZRCharacterManager::SelectedKey, ZRCharacterManager::NoSelection);
    world().log().info(std::to_string(stored));
    // A stored index is used only if it lies inside the catalogue. With 3 characters a stored 3 is
    // ignored and currentCharacterId keeps its earlier value.
    if (stored != ZRCharacterManager::NoSelection && characterManager && stored >= 0 && stored < characterManager->count())
        currentCharacterId = stored;
    UpdateUIDetails();
}

CharacterModel* ZrCharacterSelectionUI::shownCharacter() {
    ZRCharacterManager* catalogue = characterManager.get();
    return catalogue ? catalogue->GetCharacterModelWithId(currentCharacterId) : nullptr;
}

// Dereferences characterManager unchecked, so call it only with a character that shownCharacter()
// has just returned, which proves the catalogue is there. The catalogue keeps a pointer to the
// character, not a copy.
void ZrCharacterSelectionUI::handToFight(CharacterModel& character) {
    characterManager->selectedCharacter = &character;
    GlobalPlayerData& fighter = GlobalPlayerData::of(world());
    fighter.Player1Template = character.characterTemplate;
    fighter.PlayerHUDPortrait = character.PlayerHUDPortrait;
    fighter.PlayerName = character.name;
}

void ZrCharacterSelectionUI::UpdateUIDetails() {
    // All figures go off before one comes on, so at most one stays visible whatever was shown
    // before. The index is checked against this list separately, because it need not be as long as
    // the catalogue.
    for (auto& c : characters)
        if (c) c->setActive(false);
    if (currentCharacterId >= 0 && currentCharacterId < static_cast<int32_t>(characters.size()))
        if (eng::GameObject* c = characters[static_cast<size_t>(currentCharacterId)].get()) c->setActive(true);
    CharacterModel* character = shownCharacter();
    // Without a catalogue entry the figure has already been switched, but buttons, rows and texts
    // keep their last state.
    if (!character) return;
    const bool owned = characterManager->GetIsCharacterUnlocked(currentCharacterId);
    if (eng::GameObject* b = purchaseBtn.get()) b->setActive(!owned);
    if (eng::GameObject* b = nextBtn.get()) b->setActive(owned);
    // Runs to the shorter of the two lists: with 4 rows and 3 stats the fourth row is left
    // untouched.
    for (size_t i = 0; i < upgradeItemsArray.size() && i < character->upgradeItems.size(); ++i) {
        UpgradeItemCharacterUI* row = upgradeItemsArray[i].get();
        if (!row) continue;
        if (owned) row->setDetails(character->upgradeItems[i], isWholeCharacterUpgradeable);
        else row->ShowLockedDetails(character->upgradeItems[i]);
    }
    ShowHideUpgradeBtn(owned);
    // Browsing to an owned character is enough to select it for the fight. A locked one leaves the
    // earlier hand-over in place and only writes its price.
    if (owned) handToFight(*character);
    else if (eng::Text* t = purchaseCost.get()) t->text = std::to_string(character->characterCost);
    if (eng::Text* t = characterName.get()) t->text = character->name;
}

void ZrCharacterSelectionUI::ShowHideUpgradeBtn(bool val) {
    eng::GameObject* button = upgradeBtn.get();
    if (!button) return;
    // An owned character that still has levels to buy offers the whole upgrade again, so the
    // button does not stay hidden for good after a locked character was shown.
    const CharacterModel* character = shownCharacter();
    // All conditions must hold: the feature is on, the caller passes true for an owned character,
    // and there are levels left. The null check also protects the price line below, which runs
    // only when offer is true.
    const bool offer = isWholeCharacterUpgradeable && val && character && !character->fullyUpgraded();
    button->setActive(offer);
    if (offer)
        if (eng::Text* t = upgradeCost.get()) t->text = std::to_string(character->wholeUpgradeCost());
}

void ZrCharacterSelectionUI::stepTo(int32_t id) {
    currentCharacterId = id;
    world().log().info(std::to_string(currentCharacterId));
    UpdateUIDetails();
    LevelServices::play(world(), LevelSound::ButtonClick);
}

void ZrCharacterSelectionUI::RightClicked() {
    const int32_t n = characterManager ? characterManager->count() : 0;
    if (n == 0) return;
    // Wraps past the end: with 3 characters, 1 goes to 2 and 2 goes to 0. The early return on an
    // empty catalogue keeps the index unchanged.
    stepTo(currentCharacterId >= n - 1 ? 0 : currentCharacterId + 1);
}

void ZrCharacterSelectionUI::LeftClicked() {
    const int32_t n = characterManager ? characterManager->count() : 0;
    if (n == 0) return;
    // The mirror case: with 3 characters, 0 goes to 2. Using <= also brings a negative index back
    // to the last character.
    stepTo(currentCharacterId <= 0 ? n - 1 : currentCharacterId - 1);
}

void ZrCharacterSelectionUI::CharacterClicked(int32_t id) {
    // Clicking the character already shown does nothing, so there is no redraw and no click sound.
    if (id == currentCharacterId) return;
    stepTo(id);
}

// Runs after refused purchases as well as successful ones. Listeners of UIUpdate are told first,
// then the store screen, if one is found, is refreshed.
void ZrCharacterSelectionUI::afterPurchaseAttempt() {
    EventManager::events(world()).UIUpdate.raise();
    if (StoreUIController* store = world().findObjectOfType<StoreUIController>(true)) store->UpdateUI();
}

void ZrCharacterSelectionUI::CharacterBuyClicked() {
    CharacterModel* character = shownCharacter();
    StoreManager* wallet = storeManager.get();
    if (!character || !wallet) return;
    // Cash equal to the price is enough: 1500 buys a character costing 1500 and leaves 0.
    if (wallet->GetTotalCashCount() < character->characterCost) {
        LevelServices::showShortText(world(), NotEnoughCash);
    } else {
        characterManager->PurchaseCharacter(currentCharacterId);
        wallet->consumeCash(character->characterCost);
        // Has to follow PurchaseCharacter, because it asks the catalogue again whether the
        // character is unlocked. That second look swaps the buy button for the next button and
        // hands the character to the fight.
        UpdateUIDetails();
        LevelServices::playClip(world(), PurchaseClip);
    }
    EventManager::events(world()).UIUpdate.raise();
}

void ZrCharacterSelectionUI::UpgradeByItem(UpgradeItemCharacter& item) {
    CharacterModel* character = shownCharacter();
    StoreManager* wallet = storeManager.get();
    // A stat at its last level has nothing left to sell.
    if (!character || !wallet || item.atLastLevel()) return;
    // Read once before buying, so the amount checked and the amount charged stay the same even
    // though the purchase moves the item to another level.
    const int32_t price = item.nextLevelCost();
    if (wallet->GetTotalCashCount() < price) {
        LevelServices::showShortText(world(), NotEnoughCash);
    } else {
        character->BuyUpgradeById(world().prefs(), item.id);
        // Values are recalculated before the redraw, which reads this character's items and the
        // remaining upgrade cost.
        character->updateAllValues();
        UpdateUIDetails();
        wallet->consumeCash(price);
        LevelServices::playClip(world(), PurchaseClip);
    }
    afterPurchaseAttempt();
}

void ZrCharacterSelectionUI::Upgrade() {
    CharacterModel* character = shownCharacter();
    StoreManager* wallet = storeManager.get();
    if (!character || !wallet || character->fullyUpgraded()) return;
    // Fixed before BuyAllUpgrades for the same reason as a single level's price: afterwards the
    // remaining levels would give a different sum.
    const int32_t price = character->wholeUpgradeCost();
    if (wallet->GetTotalCashCount() < price) {
        LevelServices::showShortText(world(), NotEnoughCash);
    } else {
        character->BuyAllUpgrades(world().prefs());
        character->updateAllValues();
        UpdateUIDetails();
        wallet->consumeCash(price);
        LevelServices::playClip(world(), PurchaseClip);
    }
    afterPurchaseAttempt();
}

void ZrCharacterSelectionUI::NextClicked() {
    LevelServices::play(world(), LevelSound::ButtonClick);
    if (LoadingGamePlay* loading = loadingGamePlay.get()) loading->LoadScene();
    world().prefs().setInt(ZRCharacterManager::SelectedKey, currentCharacterId);
}

}  // namespace yb
