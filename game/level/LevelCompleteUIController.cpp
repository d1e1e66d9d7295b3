/*
 * Pays out and records a won level when its screen is enabled, then reports the win. Enabling
 * stops the level through GameComplete, runs calculateScores for the points and XP, and then
 * MarkComplete for the unlock and the bonus. The two steps share pointsPaid_, so their order
 * matters. The start step sends achievements and tasks and schedules the ad request, while Next
 * moves the selection on and leaves the screen change to UIClicks.
 */
#include "game/level/LevelCompleteUIController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/level/GameSceneController.h"
#include "game/level/ScoreManager.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
constexpr float AdDelaySeconds = 1.5f;
constexpr int LevelClearedTask = 9;

// An unset label is skipped, so a screen can leave out a figure and still pay it.
void show(const eng::Ref<eng::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

void LevelCompleteUIController::registerCalls() {
    BaseUI::registerCalls();
    bind("Next", &LevelCompleteUIController::Next);
    bind("PlayAnimation", &LevelCompleteUIController::PlayAnimation);
    bind("PlayStarSound", &LevelCompleteUIController::PlayStarSound);
    bind("ShowAd", &LevelCompleteUIController::ShowAd);
}

void LevelCompleteUIController::awake() {
    if (successFullText) successFullText->setActive(false);
}

void LevelCompleteUIController::onEnable() {
    // However the screen was opened, the level is won: its clock stops and no game over follows.
    if (auto* gsc = GameController::Instance(world()).gameSceneController.get()) gsc->GameComplete();
    // Must come before MarkComplete, which adds its bonus to the pointsPaid_ set here; the other
    // way round, the grand total would use an old amount.
    calculateScores();
    MarkComplete();
}

void LevelCompleteUIController::calculateScores() {
    auto& hub = GameController::Instance(world());
    // Cleared before the early return below, so that when a manager is missing the grand total
    // counts no points from an earlier opening.
    pointsPaid_ = 0;
    ScoreManager* scores = hub.scoreManager.get();
    if (scores) scores->calculateScores();
    StoreManager* wallet = hub.storeManager.get();
    GameSceneController* gsc = hub.gameSceneController.get();
    if (!scores || !wallet || !gsc) return;

    const int cash = scores->totalCashEarned;
    const int pickups = gsc->collectablePoints;
    // With 40 health left this gives 120; with 50 pick-up points and 200 cash the total paid is
    // 370.
    const int health = gsc->GetPlayerHealth() * HealthPointsFactor;
    const int total = pickups + cash + health;
    show(enemiesPointLbl, cash);
    show(headShotLbl, pickups);
    show(healthlbl, health);
    show(totalPoints, total);
    wallet->addCash(total);
    pointsPaid_ = total;
    wallet->addXP(scores->totalXP);
    Timeline::of(world()).add("reward paid: +" + std::to_string(total) + " cash, +" + std::to_string(scores->totalXP) +
                              " XP (level " + std::to_string(cash) + ", pick-ups " + std::to_string(pickups) +
                              ", health " + std::to_string(health) + ")");
    // Read after addXP, so the submitted count takes in the XP just paid.
    LevelServices::submitScore(world(), wallet->GetTotalXPCount());
}

void LevelCompleteUIController::MarkComplete() {
    auto& hub = GameController::Instance(world());
    // Done before the wallet check below, so the next stage unlocks even in a run without a
    // wallet.
    hub.UnlockNextStage();
    Timeline::of(world()).add("progress stored: " + world().prefs().getString(GameController::ProgressKey, "null"));
    const auto bonus = ScoreManager::selectedLevelBonus(world());
    // Both a missing record and an empty reward list give a bonus of 0, and front() is not called
    // on an empty list.
    const int cashBonus = bonus && !bonus->empty() ? bonus->front() : 0;
    StoreManager* wallet = hub.storeManager.get();
    if (!wallet) return;
    wallet->addCash(cashBonus);
    show(levelBonusLbl, cashBonus);
    // Continuing the example of 370 for points, a bonus of 200 shows 570.
    show(totalPointLbl, pointsPaid_ + cashBonus);
    Timeline::of(world()).add("level bonus paid: +" + std::to_string(cashBonus) + " cash, wallet " +
                              std::to_string(wallet->GetTotalCashCount()) + " cash");
}

void LevelCompleteUIController::start() {
    reportWin();
    // Scheduled by name, so the string must match the one bound in registerCalls.
    invoke("ShowAd", AdDelaySeconds);
}

void LevelCompleteUIController::reportWin() {
    eng::World& w = world();
    // SelectedLevel still names the level just won here, because this class raises it only in
    // Next.
    switch (GameController::Instance(w).SelectedLevel) {
        case 1:
            LevelServices::updateAchievement(w, 2);
            LevelServices::updateTodaysTask(w, 2);
            LevelServices::updateTodaysTask(w, LevelClearedTask);
            break;
        case 3: LevelServices::unlockLeaderboardAchievement(w, 0); break;
        case 5: LevelServices::updateAchievement(w, 7); break;
        case 6: LevelServices::unlockLeaderboardAchievement(w, 1); break;
        case 10:
            LevelServices::updateAchievement(w, 8);
            LevelServices::unlockLeaderboardAchievement(w, 2);
            break;
        default: break;
    }
    LevelServices::updateTodaysTask(w, LevelClearedTask);
}

void LevelCompleteUIController::ShowAd() { LevelServices::requestInterstitial(world(), "LevelClear"); }

void LevelCompleteUIController::Next() {
    auto& hub = GameController::Instance(world());
    // Raised before the comparison: with 10 levels, leaving level 9 gives 10 and goes to "Next",
    // while leaving level 10 gives 11 and goes to "Menu".
    hub.SelectedLevel += 1;
    UIClicks(hub.SelectedLevel > hub.totalLevels ? "Menu" : "Next");
}

void LevelCompleteUIController::PlayAnimation() {
    if (completeRoot) completeRoot->setActive(true);
}

void LevelCompleteUIController::PlayStarSound() { LevelServices::play(world(), LevelSound::Star); }

}  // namespace yb
