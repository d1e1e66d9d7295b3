/*
 * Progress is copied from the hub, turned into lock states on the maps, and tested again by
 * isUnlocked on a stage press and on next. A press moves the current choice into the last pair,
 * stores the new one and lets setDetails redraw both buttons. NextButton then hands the choice to
 * the hub before the screen changes. Mission and stage ids count from 1, so 0 can stand for
 * nothing chosen.
 */
#include "game/ui/LevelSelectionUI.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/ui/MapSelectionItem.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

void LevelSelectionUI::registerCalls() {
    bind("NextButton", &LevelSelectionUI::NextButton);
    bind("BackClicked", &LevelSelectionUI::BackClicked);
    bind("startClicked", &LevelSelectionUI::startClicked);
}

// With missions = 2 and levels = 3, every stage of mission 1 is open, mission 2 is open up to
// stage 3, and mission 3 is shut.
bool LevelSelectionUI::isUnlocked(int32_t m, int32_t s, int32_t missions, int32_t levels) {
    return m < missions || (m == missions && s <= levels);
}

// Ids below 1 are refused before the cast to size_t, where a negative number would turn into a
// huge index. The result can also be null for an empty slot, so callers test it.
MapSelectionItem* LevelSelectionUI::map(int32_t missionId) {
    if (missionId < 1 || static_cast<size_t>(missionId) > maps.size()) return nullptr;
    return maps[static_cast<size_t>(missionId - 1)].get();
}

void LevelSelectionUI::go(int32_t screenId) {
    if (auto* screens = world().findObjectOfType<UIScreensHandler>()) screens->setScreen(screenId);
}

void LevelSelectionUI::InstantiateLevels() {
    auto& hub = GameController::Instance(world());
    unlockedMissions = hub.getUnlockedMissions();
    currentLevelId = 0;
    unlockedLevels = hub.getUnlockedLevels();
    for (size_t i = 0; i < maps.size(); ++i) {
        MapSelectionItem* m = maps[i].get();
        if (!m) continue;
        const auto index = static_cast<int32_t>(i);
        // The index counts from 0 and unlockedMissions from 1: with 2 missions unlocked, element 0
        // is fully open, element 1 opens its first unlockedLevels stages, and element 2 onwards is
        // locked.
        if (index > unlockedMissions - 1) m->setAllLocked();
        else if (index == unlockedMissions - 1) m->UnlockLevels(unlockedLevels);
        else m->setAllUnLocked();
    }
    isInitialised = true;
}

void LevelSelectionUI::LevelClicked(int32_t missionNumber, int32_t lvlNumb) {
    eng::World& w = world();
    w.log().info(std::to_string(lvlNumb));
    w.log().info("unlockedStages " + std::to_string(unlockedLevels));
    if (!isUnlocked(missionNumber, lvlNumb, unlockedMissions, unlockedLevels)) {
        showDescription("Level is locked");
        return;
    }
    // The old pair has to be saved before it is overwritten, because setDetails needs it to find
    // the button that loses its highlight.
    lastMissionId = currentMissionId;
    lastLevelId = currentLevelId;
    currentMissionId = missionNumber;
    currentLevelId = lvlNumb;
    setDetails();
    MenuServices::click(w);
}

void LevelSelectionUI::setDetails() {
    eng::World& w = world();
    if (eng::Text* t = lvlNumbText.get()) t->text = "# " + std::to_string(currentLevelId);
    if (ZrGameDataLoaderInspector* table = GameController::Instance(w).zrGameDataLoader.get()) {
        const MissionsFromInspector* mission = table->GetMissionWithIndex(currentMissionId);
        const LevelFromInspector* stage = mission ? mission->GetLevelFromInspector(currentLevelId) : nullptr;
        if (stage) {
            if (objectives) objectives->text = stage->lvlBriefings;
            showDescription(stage->lvlBriefings);
            // A stage without rewards leaves the cash line as it was.
            if (cash && !stage->bonusList.empty()) cash->text = std::to_string(stage->bonusList[0]);
        } else {
            w.log().info(" Level Selection ::  levelmeta is NUllllllll");
            showDescription("Fight");
        }
    }
    // The old button is reset before the new one is marked, so pressing the same stage twice
    // leaves it selected. On the first choice lastLevelId is 0 and there is nothing to reset.
    if (lastMissionId != 0 && lastLevelId != 0)
        if (MapSelectionItem* m = map(lastMissionId)) m->SetAsNormal(lastLevelId);
    if (MapSelectionItem* m = map(currentMissionId)) m->SetAsSelected(currentLevelId);
}

void LevelSelectionUI::showDescription(const std::string& s) {
    eng::Text* line = objectives.get();
    if (!line) return;
    // The text changes while its object is off, and the object ends up switched on even if it was
    // hidden before.
    line->gameObject().setActive(false);
    line->text = s;
    line->gameObject().setActive(true);
}

void LevelSelectionUI::NextButton() {
    if (currentLevelId == 0) {
        MenuServices::click(world());
        showDescription("Please select level");
        return;
    }
    if (!isUnlocked(currentMissionId, currentLevelId, unlockedMissions, unlockedLevels)) return;
    auto& hub = GameController::Instance(world());
    // The hub takes the choice before the screen switch, since onDisable sets the current ids back
    // to 0.
    hub.SelectedLevel = currentLevelId;
    hub.SelectedMission = currentMissionId;
    startClicked();
}

void LevelSelectionUI::startClicked() {
    go(UIScreensHandler::CharacterSelection);
    MenuServices::click(world());
}

void LevelSelectionUI::BackClicked() {
    MenuServices::click(world());
    go(UIScreensHandler::MissionSelection);
}

void LevelSelectionUI::onEnable() {
    world().time().setTimeScale(1.0f);
    currentLevelId = 0;
    if (!isInitialised) InstantiateLevels();
    startRoutine(ShowMaps());
}

// Map starts are 0.2 s, 0.8 s and 1.4 s after opening, and an empty slot still uses its 0.6 s.
// ShowMap only starts a routine, so a long map can still be revealing buttons when the next
// begins.
eng::Routine LevelSelectionUI::ShowMaps() {
    co_await eng::wait(FirstMapDelaySeconds);
    for (size_t i = 0; i < maps.size(); ++i) {
        if (MapSelectionItem* m = maps[i].get()) m->ShowMap();
        co_await eng::wait(BetweenMapsSeconds);
    }
}

void LevelSelectionUI::onDisable() {
    currentMissionId = 0;
    currentLevelId = 0;
    lastMissionId = 0;
    lastLevelId = 0;
}

}  // namespace yb
