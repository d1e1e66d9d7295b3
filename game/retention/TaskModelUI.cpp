/*
 * Shows one task in a list entry and handles its claim button. setModel attaches a task and
 * redraws, and updateUI derives the whole display from the task's current state. A claim changes
 * the task first, then the wallet, then this entry, and last the rest of the screen. The task is
 * only pointed to, so it must outlive its use here.
 */
#include "game/retention/TaskModelUI.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/retention/RetentionServices.h"
#include "game/retention/RewardLine.h"
#include "game/retention/TaskModel.h"
#include "game/retention/TaskPanelUI.h"

namespace yb {

void TaskModelUI::registerCalls() { bind("ClaimPressed", &TaskModelUI::ClaimPressed); }

void TaskModelUI::setModel(TaskModel* m) {
    model = m;
    // A null task detaches the entry but leaves the old texts on display; ClaimPressed then does
    // nothing.
    if (!m) return;
    world().log().info(" reward " + std::to_string(m->rewardType.size()));
    rewardDetails = m->rewardType;
    updateUI();
}

void TaskModelUI::updateUI() {
    if (!model) {
        world().log().info("ZR ::  TasksModelUI : updateUI : Model is null : returning");
        return;
    }
    const TaskModel& m = *model;
    if (heading) heading->text = m.name;
    if (details) details->text = m.details;
    if (stepsCount) stepsCount->text = std::to_string(m.currentStep) + " / " + std::to_string(m.totalSteps);
    // 3 of 4 steps fill 0.75 of the bar; a task without steps shows an empty bar instead of
    // dividing by zero.
    if (progressVal) progressVal->setFillAmount(m.totalSteps > 0 ? static_cast<float>(m.currentStep) / static_cast<float>(m.totalSteps) : 0.0f);
    if (claimButton) {
        // Unfinished: the button shows but cannot be pressed. Completed: it can be pressed.
        // Claimed: it is hidden, and the mark below takes its place if the task is also completed.
        claimButton->gameObject().setActive(!m.isClaimed);
        claimButton->interactable = m.isCompleted && !m.isClaimed;
    }
    if (claimed) claimed->setActive(m.isCompleted && m.isClaimed);
    setRewardDetails();
}

void TaskModelUI::setRewardDetails() {
    world().log().info("setting reward " + std::to_string(rewardDetails.size()));
    const RewardLine line = RewardLine::of(rewardDetails);
    if (reward) reward->text = line.text;
    // Picture is -1 when there is no reward to show; the image then keeps the sprite it had.
    if (rewardImage && line.picture >= 0 && line.picture < static_cast<int>(rewardSprites.size()))
        rewardImage->sprite = rewardSprites[line.picture];
}

void TaskModelUI::ClaimPressed() {
    // Tests the task itself and not the button, so a call that arrives in any other way still pays
    // nothing before completion or after a claim.
    if (!model || !model->isCompleted || model->isClaimed) return;
    // Marked as claimed before paying, so another press finds the claim and cannot pay twice.
    model->setClaimed(world());
    if (StoreManager* wallet = GameController::Instance(world()).storeManager.get()) {
        // Pays from the task's own amounts, not from the copy kept for display; a kind missing
        // from the list pays 0.
        wallet->addCash(model->reward(0));
        wallet->addCoins(model->reward(1));
    }
    Timeline::of(world()).add("task reward claimed: " + model->name);
    updateUI();
    if (auto* panel = world().findObjectOfType<TaskPanelUI>()) panel->PlayRewardAnimation();
    // Comes after the wallet has changed, so that listeners refresh to the new balances.
    RetentionServices::updateStoreUI(world());
    RetentionServices::playClaimSound(world());
}

}  // namespace yb
