/*
 * Shows one level button and passes its click to the level screen. The islocked flag decides the
 * look: UnlockLevel and LockLevel set it, and the other methods pick from the sprites and tints
 * that LevelSelectionUI holds. Without that screen the thumb keeps its present look.
 */
#include "game/ui/LevelSelectionItem.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelSelectionUI.h"

namespace yb {

void LevelSelectionItem::registerCalls() { bind("LevelClicked", &LevelSelectionItem::LevelClicked); }

LevelSelectionUI* LevelSelectionItem::levelScreen() {
    // The search is repeated on later calls until a screen is found, and then the reference is
    // reused.
    if (!refLevelSelection) refLevelSelection = world().findObjectOfType<LevelSelectionUI>();
    return refLevelSelection.get();
}

void LevelSelectionItem::start() {
    if (eng::Text* t = lvlNumbtxt.get()) {
        t->text = std::to_string(lvlNumb);
        t->setEnabled(true);
    }
}

void LevelSelectionItem::UnlockLevel() {
    if (lockImage) lockImage->setActive(false);
    if (lvlNumbtxt) lvlNumbtxt->gameObject().setActive(true);
    // Must be cleared before SetAsNormal, which reads it and would otherwise choose the locked
    // sprite.
    islocked = false;
    SetAsNormal();
}

void LevelSelectionItem::LockLevel() {
    if (lockImage) lockImage->setActive(true);
    if (lvlNumbtxt) lvlNumbtxt->gameObject().setActive(false);
    islocked = true;
    if (LevelSelectionUI* screen = levelScreen(); screen && thumb) {
        thumb->sprite = screen->lockedLvl;
        thumb->color = screen->lockedTint;
    }
}

void LevelSelectionItem::SetAsNormal() {
    LevelSelectionUI* screen = levelScreen();
    if (!screen || !thumb) return;
    thumb->sprite = islocked ? screen->lockedLvl : screen->clearedLevel;
    thumb->color = islocked ? screen->lockedTint : screen->clearedTint;
}

void LevelSelectionItem::SetAsSelected() {
    LevelSelectionUI* screen = levelScreen();
    // A locked level cannot be highlighted and keeps its locked look.
    if (!screen || !thumb || islocked) return;
    thumb->sprite = screen->selectedSprite;
    thumb->color = screen->selectedTint;
}

// Hiding the button drops the highlight, so it does not return still selected.
void LevelSelectionItem::onDisable() { SetAsNormal(); }

void LevelSelectionItem::LevelClicked() {
    LevelSelectionUI* screen = levelScreen();
    if (!screen) {
        world().log().error("No UI");
        return;
    }
    if (lvlNumb == 0) world().log().error("level selection :: level number not setted");
    screen->LevelClicked(missionNumber, lvlNumb);
}

}  // namespace yb
