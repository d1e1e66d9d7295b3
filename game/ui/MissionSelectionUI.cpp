/*
 * Lays lock covers over the missions beyond the hub's unlocked count, and turns a choice into
 * hub.SelectedMission plus a switch of the UIScreensHandler screen. The covers are worked out on
 * creation and again on every enable, so they follow progress made in between. currentMissionId
 * counts from 1 and is shared by the click, the next button, the detail text and the highlight;
 * disabling the screen puts it back to 1.
 */
#include "game/ui/MissionSelectionUI.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

void MissionSelectionUI::registerCalls() {
    bindInt("MissionClicked", &MissionSelectionUI::MissionClicked);
    bindString("MissionBtnsClicked", &MissionSelectionUI::MissionBtnsClicked);
    bind("NextButton", &MissionSelectionUI::NextButton);
}

void MissionSelectionUI::go(int32_t screenId) {
    if (auto* screens = world().findObjectOfType<UIScreensHandler>()) screens->setScreen(screenId);
}

void MissionSelectionUI::awake() { SetMissions(); }

void MissionSelectionUI::SetMissions() {
    const int32_t open = GameController::Instance(world()).getUnlockedMissions();
    // Index i stands for mission i+1. With 2 missions open, the covers at 0 and 1 are hidden and
    // those from 2 on are shown; empty slots are skipped.
    for (size_t i = 0; i < missions.size(); ++i)
        if (eng::GameObject* cover = missions[i].get()) cover->setActive(static_cast<int32_t>(i) >= open);
}

void MissionSelectionUI::onEnable() {
    // The progress may have grown since the screen was made (a won fight reloads the scene, but
    // a test or a later screen may not).
    SetMissions();
    if (MenuServices::hasAdsManager(world())) MenuServices::requestInterstitial(world(), "MissionSelection");
}

void MissionSelectionUI::start() {
    // Remembers the place that onDisable restores, so a map moved by the player opens in its first
    // position next time.
    if (MissionRoot) startPos = MissionRoot->localPosition();
}

void MissionSelectionUI::onDisable() {
    if (MissionRoot) MissionRoot->setLocalPosition(startPos);
    currentMissionId = 1;
}

void MissionSelectionUI::MissionClicked(int32_t id) {
    auto& hub = GameController::Instance(world());
    // An id equal to the count is still open: with 2 unlocked, id 2 passes and id 3 is refused,
    // leaving the earlier selection untouched.
    if (hub.getUnlockedMissions() < id) {
        world().log().info("Sorry Misssion Closed");
        return;
    }
    currentMissionId = id;
    // Stored before the screen switch, so whatever the switch enables can already read the choice.
    hub.SelectedMission = id;
    go(UIScreensHandler::LevelSelection);
    MenuServices::click(world());
}

void MissionSelectionUI::MissionBtnsClicked(const std::string& action) {
    if (action != "Back") return;
    MenuServices::click(world());
    go(UIScreensHandler::MainMenu);
}

void MissionSelectionUI::NextButton() {
    auto& hub = GameController::Instance(world());
    if (hub.getUnlockedMissions() < currentMissionId) return;
    hub.SelectedMission = currentMissionId;
    go(UIScreensHandler::LevelSelection);
}

void MissionSelectionUI::setDetails() {
    // Id 0 would become -1 and wrap to a huge index; the range tests on the next line keep it from
    // being used.
    const auto i = static_cast<size_t>(currentMissionId - 1);
    if (missionsText && currentMissionId >= 1 && i < missionDetails.size()) missionsText->text = missionDetails[i];
}

void MissionSelectionUI::setSelectedImage() {
    // All highlights go off first, so at most one is lit afterwards, and none when the id has no
    // entry.
    for (auto& img : selectedImages)
        if (img) img->setActive(false);
    const auto i = static_cast<size_t>(currentMissionId - 1);
    if (currentMissionId >= 1 && i < selectedImages.size() && selectedImages[i]) selectedImages[i]->setActive(true);
}

void MissionSelectionUI::HideNextBtn() {
    if (nextBtn) nextBtn->setActive(false);
}

void MissionSelectionUI::ShowNextBtn() {
    if (nextBtn) nextBtn->setActive(true);
}

}  // namespace yb
