/*
 * Fills the achievements screen by pairing row i with achievement i. awake borrows the manager's
 * list, start builds the rows and gives them their models, and a later onEnable only redraws them.
 * The rows keep pointers into the manager's list, so it must not be replaced or resized while they
 * are in use.
 */
#include "game/retention/AchievementsUIController.h"

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/retention/AchievementModelUI.h"
#include "game/retention/AchievementsManager.h"
#include "game/retention/RetentionServices.h"

namespace yb {

void AchievementsUIController::awake() {
    if (AchievementsManager* m = GameController::Instance(world()).achievementManager.get())
        achievementModels = &m->achievementModels;
}

void AchievementsUIController::start() {
    initializeModels();
    updateEntries();
    isInitialised = true;
}

void AchievementsUIController::onEnable() {
    // The flag is set at the end of start, so enabling the screen earlier skips a redraw that
    // would have no rows.
    if (isInitialised) updateEntries();
}

void AchievementsUIController::updateEntries() {
    for (size_t i = 0; achievementModels && i < achievementModelsUIList.size() && i < achievementModels->size(); ++i)
        if (achievementModelsUIList[i]) achievementModelsUIList[i]->updateUI();
}

void AchievementsUIController::initializeModels() {
    achievementModelsUIList.clear();
    // Without a manager the count is 0.
    const int count = achievementModels ? static_cast<int>(achievementModels->size()) : 0;
    for (eng::GameObject* go : RetentionServices::buildColumn(world(), scroller.get(), count, achievementTemplate))
        if (auto* ui = go->getComponent<AchievementModelUI>()) achievementModelsUIList.push_back(ui);
    world().log().info(" zr : Achievements UI Array initiated " + std::to_string(achievementModelsUIList.size()));
    // Stops at the shorter list, since objects without the row component were left out above.
    for (size_t i = 0; achievementModels && i < achievementModelsUIList.size() && i < achievementModels->size(); ++i)
        achievementModelsUIList[i]->setModel(&(*achievementModels)[i]);
}

}  // namespace yb
