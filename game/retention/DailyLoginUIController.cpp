/*
 * Runs the spin screen, from the button press to the prize being paid. Opening the screen copies
 * the wallet's spin total into spinsAvailable, and the buttons then ask the wheel in refBonus to
 * turn. spinComplete takes the outcome, charges the spin, pays the prize and refreshes the buttons
 * and texts. The daily free spin is not part of spinsAvailable: DailyLoginManager holds it, and it
 * is added just for display and for enabling the play button.
 */
#include "game/retention/DailyLoginUIController.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/retention/AchievementsManager.h"
#include "game/retention/DailyBonusController.h"
#include "game/retention/DailyLoginManager.h"
#include "game/retention/RetentionServices.h"
#include "game/retention/StoredTime.h"

namespace yb {

namespace {

// The shield's amount of 0 is not used, because its payment passes ShieldPack to the store
// instead.
struct Prize {
    const char* text;
    enum Kind { Cash, Shield, MediKits, Spin, Coins } kind;
    int32_t amount;
};

// The wheel's prizes by id (1..8).
constexpr Prize Prizes[] = {
    {"You have got 300 cash", Prize::Cash, 300},     {"You have got a shield", Prize::Shield, 0},
    {"You have got 500 cash", Prize::Cash, 500},     {"You have got 3 MediKits", Prize::MediKits, 3},
    {"You have got 2 MediKits", Prize::MediKits, 2}, {"You have got free spin", Prize::Spin, 1},
    {"You have got 5 golds", Prize::Coins, 5},       {"You have got 10 golds", Prize::Coins, 10},
};
constexpr int32_t ShieldPack = 0;

}  // namespace

void DailyLoginUIController::registerCalls() {
    bindString("ButtonPressed", &DailyLoginUIController::ButtonPressed);
    bind("rewardOK", &DailyLoginUIController::rewardOK);
}

void DailyLoginUIController::start() { RetentionServices::reportScreen(world(), ScreenName, "default"); }

// The answer was decided when the manager woke and is cleared once the free spin is used. Without
// a manager there is no free spin.
bool DailyLoginUIController::freeSpinAvailable() {
    DailyLoginManager* m = GameController::Instance(world()).dailyLoginManager.get();
    return m && m->isSpinAvailable;
}

void DailyLoginUIController::onEnable() {
    StoreManager* wallet = GameController::Instance(world()).storeManager.get();
    spinsAvailable = wallet ? wallet->GetTotalSpins() : 0;
    refreshButtons();
    refreshCount();
}

void DailyLoginUIController::onDisable() { RetentionServices::updateStoreUI(world()); }

void DailyLoginUIController::refreshButtons() {
    if (playBtn) playBtn->interactable = freeSpinAvailable() || spinsAvailable > 0;
    // This stays usable even when the player is short of coins, since checkAndSpin answers that
    // case with a message.
    if (buyspinBtn) buyspinBtn->interactable = true;
}

void DailyLoginUIController::refreshCount() {
    if (spinsCountText) spinsCountText->text = "X " + std::to_string(spinsAvailable + (freeSpinAvailable() ? 1 : 0));
    if (!freeSpinStatus) return;
    if (freeSpinAvailable()) {
        freeSpinStatus->text = "Free spin ready";
        return;
    }
    // The wait is the last claim plus one day, less the current time: a claim at 20:00 looked at
    // from 09:00 the next morning leaves 11 hours. With no stored time a full day is shown.
    const auto last = StoredTime::read(world(), DailyLoginManager::TimeKey);
    const eng::TimeSpan wait = last ? (*last + eng::TimeSpan::fromDays(1)) - world().clock().now() : eng::TimeSpan::fromDays(1);
    freeSpinStatus->text = "Next free spin in " + StoredTime::hoursAndMinutes(wait);
}

void DailyLoginUIController::setButtons(bool usable) {
    if (playBtn) playBtn->interactable = usable;
    if (buyspinBtn) buyspinBtn->interactable = usable;
}

void DailyLoginUIController::ButtonPressed(const std::string& action) {
    if (action == "Exit") {
        RetentionServices::setScreen(world(), 0);
    } else if (action == "Play") {
        if (!freeSpinAvailable() && spinsAvailable <= 0) return;
        // The buttons go off before the wheel is asked, so a second press cannot start another
        // spin. A missing wheel or a refusal brings them back through refreshButtons. Nothing is
        // spent yet; that waits for spinComplete.
        setButtons(false);
        if (!refBonus || !refBonus->ChoiceRandom(true)) refreshButtons();
    } else if (action == "buySpin") {
        checkAndSpin();
    }
}

void DailyLoginUIController::checkAndSpin() {
    RetentionServices::playClick(world());
    StoreManager* wallet = GameController::Instance(world()).storeManager.get();
    if (!wallet || wallet->GetTotalCoinsCount() < SpinPrice) {
        RetentionServices::showToast(world(), "Not enough golds");
        return;
    }
    // The wheel must accept before the coins are taken, so a refused spin costs nothing.
    if (!refBonus || !refBonus->ChoiceRandom(false)) return;
    setButtons(false);
    wallet->consumeCoins(SpinPrice);
    RetentionServices::updateStoreUI(world());
}

// When val is true the spin is charged here, and when it is false no spin is taken. With 2 spare
// spins one is consumed and the free spin is kept; with 0 the daily spin is used up and the login
// day moves on. Charging has to come before the prize: winning a spin raises spinsAvailable from 0
// to 1, and a later charge would then take the won spin instead of the daily one.
void DailyLoginUIController::spinComplete(int32_t choice, bool val) {
    auto& hub = GameController::Instance(world());
    if (val) {
        if (spinsAvailable <= 0) {
            if (DailyLoginManager* m = hub.dailyLoginManager.get()) m->UpdateNextDay();
            if (AchievementsManager* a = hub.achievementManager.get()) a->updateAchievement(FreeSpinAchievement);
        } else if (StoreManager* wallet = hub.storeManager.get()) {
            wallet->consumeSpin();
            spinsAvailable = wallet->GetTotalSpins();
        }
    }
    refreshButtons();
    showRewardPopUp(choice);
    // Runs after the payment so that the count includes a spin just won.
    refreshCount();
}

// Ids start at 1, so id 7 reads Prizes[6] and pays 5 coins. An id outside the table pays nothing.
void DailyLoginUIController::showRewardPopUp(int32_t id) {
    if (id >= 1 && id <= static_cast<int32_t>(std::size(Prizes))) {
        const Prize& p = Prizes[id - 1];
        if (rewardText) rewardText->text = p.text;
        if (StoreManager* wallet = GameController::Instance(world()).storeManager.get()) {
            switch (p.kind) {
                case Prize::Cash: wallet->addCash(p.amount); break;
                case Prize::Shield: wallet->setArmourPurchased(ShieldPack); break;
                case Prize::MediKits: wallet->GiveMediPack(p.amount); break;
                case Prize::Spin: wallet->addSpins(p.amount); break;
                case Prize::Coins: wallet->addCoins(p.amount); break;
            }
            // A won spin is at hand at once.
            spinsAvailable = wallet->GetTotalSpins();
            refreshButtons();
        }
        Timeline::of(world()).add(std::string("spin prize: ") + p.text);
    }
    if (rewardPanel) rewardPanel->setActive(true);
}

// The prize was already paid when the panel opened, so closing it just refreshes the store
// display.
void DailyLoginUIController::rewardOK() {
    if (rewardPanel) rewardPanel->setActive(false);
    RetentionServices::playClaimSound(world());
    RetentionServices::updateStoreUI(world());
}

}  // namespace yb
