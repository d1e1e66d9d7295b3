/*
 * Switches between panels by index, with one selected at a time. The index outlasts disabling, so
 * the screen opens again on the panel last chosen.
 */
#include "game/retention/TaskPanelUI.h"

#include "engine/core/World.h"
#include "game/retention/RetentionServices.h"

namespace yb {

void TaskPanelUI::registerCalls() {
    bindInt("setSelectedBtn", &TaskPanelUI::setSelectedBtn);
    bind("Exit", &TaskPanelUI::Exit);
}

void TaskPanelUI::show(int id, bool on) {
    // The panels and their selection marks are separate lists, each with its own bounds and null
    // checks; an index outside both shows nothing.
    if (id >= 0 && id < static_cast<int>(panelsArray.size()) && panelsArray[id]) panelsArray[id]->setActive(on);
    if (id >= 0 && id < static_cast<int>(selectedPanel.size()) && selectedPanel[id]) selectedPanel[id]->setActive(on);
}

void TaskPanelUI::onEnable() {
    world().log().info("enable called");
    show(screenId, true);
}

void TaskPanelUI::onDisable() {
    world().log().info("Disable called");
    show(screenId, false);
}

void TaskPanelUI::setSelectedBtn(int id) {
    // The old panel is hidden while screenId still names it. Choosing the same index again hides
    // it and shows it once more.
    show(screenId, false);
    screenId = id;
    show(screenId, true);
    RetentionServices::playClick(world());
}

void TaskPanelUI::Exit() {
    RetentionServices::setScreen(world(), 0);
    RetentionServices::playClick(world());
}

void TaskPanelUI::PlayRewardAnimation() {
    RetentionServices::showRewardPopup(world(), rewardScreen.get(), rewardSprites.empty() ? "" : rewardSprites[0], 0, 0);
}

}  // namespace yb
