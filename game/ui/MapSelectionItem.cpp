/*
 * The button list is filled on first need, either by awake or by a lock call from the level
 * screen, so the two may come in either order. Buttons stay hidden until ShowMap starts the
 * reveal, and disabling the map hides them again for the next opening. Lock state and visibility
 * are handled apart: locking never shows or hides a button here.
 */
#include "game/ui/MapSelectionItem.h"

#include "engine/core/World.h"
#include "game/ui/LevelSelectionItem.h"

namespace yb {

void MapSelectionItem::collectButtons() {
    // A list that is already filled, by the scene or an earlier call, is kept, which also prevents
    // duplicates.
    if (!levelItemInMapArray.empty()) return;
    std::vector<LevelSelectionItem*> found;
    gameObject().getComponentsInChildren<LevelSelectionItem>(found, true);
    for (LevelSelectionItem* item : found) levelItemInMapArray.emplace_back(item);
}

void MapSelectionItem::awake() {
    collectButtons();
    for (auto& item : levelItemInMapArray) {
        if (!item) continue;
        item->SetInitials(missionId);
        item->gameObject().setActive(false);
    }
    isInitialised = true;
}

void MapSelectionItem::UnlockLevels(int32_t count) {
    collectButtons();
    for (size_t i = 0; i < levelItemInMapArray.size(); ++i) {
        LevelSelectionItem* item = levelItemInMapArray[i].get();
        if (!item) continue;
        // A count of 3 unlocks elements 0 to 2, which are stages 1 to 3; 0 locks all of them, and
        // a count beyond the list unlocks them all.
        if (static_cast<int32_t>(i) < count) item->UnlockLevel();
        else item->LockLevel();
    }
}

void MapSelectionItem::setAllUnLocked() {
    collectButtons();
    for (auto& item : levelItemInMapArray)
        if (item) item->UnlockLevel();
}

void MapSelectionItem::setAllLocked() {
    collectButtons();
    for (auto& item : levelItemInMapArray)
        if (item) item->LockLevel();
}

LevelSelectionItem* MapSelectionItem::at(int32_t id) {
    if (id < 1 || static_cast<size_t>(id) > levelItemInMapArray.size()) return nullptr;
    return levelItemInMapArray[static_cast<size_t>(id - 1)].get();
}

void MapSelectionItem::SetAsNormal(int32_t id) {
    if (LevelSelectionItem* item = at(id)) item->SetAsNormal();
}

void MapSelectionItem::SetAsSelected(int32_t id) {
    if (LevelSelectionItem* item = at(id)) item->SetAsSelected();
}

void MapSelectionItem::ShowMap() { startRoutine(reveal()); }

eng::Routine MapSelectionItem::reveal() {
    // At the default 0.15 s, five buttons appear at 0, 0.15, 0.3, 0.45 and 0.6 s. An empty slot
    // still takes its wait.
    for (size_t i = 0; i < levelItemInMapArray.size(); ++i) {
        if (LevelSelectionItem* item = levelItemInMapArray[i].get()) item->gameObject().setActive(true);
        co_await eng::wait(duration);
    }
    co_await eng::wait(LastWaitSeconds);
}

void MapSelectionItem::hideButtons() {
    for (auto& item : levelItemInMapArray)
        if (item) item->gameObject().setActive(false);
}

void MapSelectionItem::onDisable() { hideButtons(); }

}  // namespace yb
