/*
 * Draws one achievement row and pays its reward on a claim. setModel takes the model and its
 * reward amounts and then draws; updateUI re-reads the stored claim before setting the texts, bar,
 * button and mark. ClaimPressed stores the claim, credits the wallet and draws again, so the row
 * shows the new state at once. The row only points to its model, which must outlive it.
 */
#include "game/retention/AchievementModelUI.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/retention/AchievementModel.h"
#include "game/retention/RetentionServices.h"
#include "game/retention/RewardLine.h"
#include "game/retention/TaskPanelUI.h"

namespace yb {

void AchievementModelUI::registerCalls() { bind("ClaimPressed", &AchievementModelUI::ClaimPressed); }

void AchievementModelUI::setModel(AchievementModel* m) {
    model = m;
    if (!m) return;
    // The row draws from this copy of the amounts, while ClaimPressed pays from the model, so a
    // changed reward needs setModel again to show.
    rewardDetails = m->rewardType;
    updateUI();
}

// A claimed achievement keeps its entry with the claimed mark; the claim button is gone.
void AchievementModelUI::updateUI() {
    if (!model) {
        world().log().info("ZR ::  achievementsModelUI : updateUI : Model is null : returning");
        return;
    }
    AchievementModel& m = *model;
    m.isClaimed = m.getIsClaimed(world());
    if (heading) heading->text = m.name;
    if (details) details->text = m.details;
    if (stepsCount) stepsCount->text = std::to_string(m.currentStep) + " / " + std::to_string(m.totalSteps);
    // The check avoids dividing by zero when no steps are set; 3 of 12 steps fill 0.25 of the bar.
    if (progressVal) progressVal->setFillAmount(m.totalSteps > 0 ? static_cast<float>(m.currentStep) / static_cast<float>(m.totalSteps) : 0.0f);
    if (claimButton) {
        claimButton->gameObject().setActive(!m.isClaimed);
        // An unfinished achievement shows a button that can't be pressed; a claimed one has its
        // button hidden above.
        claimButton->interactable = m.isCompleted && !m.isClaimed;
    }
    if (claimed) claimed->setActive(m.isCompleted && m.isClaimed);
    setRewardDetails();
}

void AchievementModelUI::setRewardDetails() {
    world().log().info("setting reward " + std::to_string(rewardDetails.size()));
    const RewardLine line = RewardLine::of(rewardDetails);
    if (reward) reward->text = line.text;
    if (rewardImage && line.picture >= 0 && line.picture < static_cast<int>(rewardSprites.size()))
        rewardImage->sprite = rewardSprites[line.picture];
}

void AchievementModelUI::ClaimPressed() {
    // Asks getIsClaimed instead of using the cached flag, so a press after the claim was stored
    // pays nothing.
    if (!model || !model->isCompleted || model->getIsClaimed(world())) return;
    model->setClaimed(world());
    if (auto* panel = world().findObjectOfType<TaskPanelUI>()) panel->PlayRewardAnimation();
    if (StoreManager* wallet = GameController::Instance(world()).storeManager.get()) {
        // A kind absent from the list pays 0: amounts of {500} add 500 cash and 0 coins.
        wallet->addCash(model->reward(0));
        wallet->addCoins(model->reward(1));
    }
    Timeline::of(world()).add("achievement reward claimed: " + model->name);
    updateUI();
    RetentionServices::playClaimSound(world());
    RetentionServices::updateStoreUI(world());
}

}  // namespace yb
