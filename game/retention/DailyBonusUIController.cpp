/*
 * Shows the bonus calendar and pays the current day's reward. onEnable fetches the manager, fills
 * the rows and sets the button and status line. CollectReward pays the amounts, has the manager
 * move to the next day and then repeats the same fill and refresh. currentDay is this screen's
 * copy of the manager's day, renewed by initialiseItems, so the rows and the reward follow the
 * same number.
 */
#include "game/retention/DailyBonusUIController.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/retention/DailyBonusManager.h"
#include "game/retention/DailyBonusRewardItemUI.h"
#include "game/retention/RetentionServices.h"
#include "game/retention/StoredTime.h"

namespace yb {

namespace {
constexpr int32_t CoinsRewardType = 1;
constexpr int32_t OtherRewardType = 0;
}  // namespace

void DailyBonusUIController::registerCalls() { bind("CollectReward", &DailyBonusUIController::CollectReward); }

void DailyBonusUIController::onEnable() {
    dailyBonusManager = GameController::Instance(world()).dailyBonusManager.get();
    if (!dailyBonusManager) return;
    initialiseItems();
    refreshStatus();
}

void DailyBonusUIController::onDisable() {
    // Hides the reward pop-up with the screen, so it isn't still open on the next visit.
    if (rewardClaimUI) rewardClaimUI->setActive(false);
}

void DailyBonusUIController::initialiseItems() {
    if (!dailyBonusManager) return;
    currentDay = dailyBonusManager->currentDay;
    // Row i shows day currentDay + i: on day 3 the first rows are 3, 4 and 5. Beyond the last day
    // the lookup gives null and setData leaves the row as it was.
    for (size_t i = 0; i < listOfItemUI.size(); ++i)
        if (listOfItemUI[i]) listOfItemUI[i]->setData(dailyBonusManager->getItemByDay(currentDay + static_cast<int32_t>(i)));
}

void DailyBonusUIController::refreshStatus() {
    DailyBonusManager* m = dailyBonusManager.get();
    const bool over = m && !m->getItemByDay(m->currentDay);
    // The calendar's end is checked as well, because the manager reports a ready bonus before the
    // first collection without looking at the list.
    const bool ready = m && m->bonusReady && !over;
    if (collectBtn) collectBtn->interactable = ready;
    if (!statusText) return;
    if (!m || over) {
        statusText->text = "You have collected every day of the calendar";
    } else if (ready) {
        statusText->text = "Today's bonus is ready";
    } else {
        const auto last = StoredTime::read(world(), DailyBonusManager::TimeKey);
        // The wait runs to 24 hours after the stored collection: 18 hours after it, 6 hours
        // remain. Without a stored time the full day is shown.
        const eng::TimeSpan wait =
            last ? (*last + eng::TimeSpan::fromDays(1)) - world().clock().now() : eng::TimeSpan::fromDays(1);
        statusText->text = "Next bonus in " + StoredTime::hoursAndMinutes(wait);
    }
}

void DailyBonusUIController::CollectReward() {
    DailyBonusManager* m = GameController::Instance(world()).dailyBonusManager.get();
    if (!m) return;
    const DailyBonusRewardItem* item = m->getItemByDay(currentDay);
    // With no item for this day nothing is paid and the player is sent to screen 0.
    if (!item) {
        RetentionServices::setScreen(world(), 0);
        return;
    }
    // UpdateNextDay clears bonusReady, so a second press after a collection stops here and pays
    // nothing.
    if (!m->bonusReady) return;
    StoreManager* wallet = GameController::Instance(world()).storeManager.get();
    // A day can pay several kinds; {100, 0, 0, 2} adds 100 cash and 2 spins and calls the pop-up
    // for both.
    for (int i = 0; i < DailyBonusRewardItem::KindCount; ++i) {
        const int32_t amount = item->reward[i];
        if (amount == 0) continue;
        if (wallet) {
            switch (i) {
                case DailyBonusRewardItem::Cash: wallet->addCash(amount); break;
                case DailyBonusRewardItem::Coins: wallet->addCoins(amount); break;
                case DailyBonusRewardItem::MediPacks: wallet->GiveMediPack(amount); break;
                case DailyBonusRewardItem::Spins: wallet->addSpins(amount); break;
                default: break;
            }
        }
        const std::string picture = i < static_cast<int>(rewardImages.size()) ? rewardImages[i] : "";
        // Coins are passed as reward type 1, the other kinds as 0.
        RetentionServices::showRewardPopup(world(), rewardClaimUI.get(), picture,
                                           i == DailyBonusRewardItem::Coins ? CoinsRewardType : OtherRewardType, 0);
    }
    Timeline::of(world()).add("daily bonus collected: day " + std::to_string(item->id));
    // Comes after the payment and before the redraw: initialiseItems and refreshStatus below read
    // the day and ready flag it changes.
    m->UpdateNextDay();
    RetentionServices::playClaimSound(world());
    RetentionServices::updateStoreUI(world());
    initialiseItems();
    refreshStatus();
}

}  // namespace yb
