/*
 * Fills a character's stat row from a catalogue record and sends a press of its button on to the
 * selection screen. The bars and button come from the helpers shared with the weapon rows, and the
 * numbers beside them are added here. The row keeps a pointer to the record it last showed, so
 * that record must outlive it.
 */
#include "game/ui/UpgradeItemCharacterUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/UpgradeItemCharacter.h"
#include "game/ui/UpgradeItemUI.h"
#include "game/ui/ZrCharacterSelectionUI.h"

namespace yb {

void UpgradeItemCharacterUI::registerCalls() { bind("UpgradePressed", &UpgradeItemCharacterUI::UpgradePressed); }

void UpgradeItemCharacterUI::showValue(const UpgradeItemCharacter& stat) {
    eng::Text* t = itemValue.get();
    if (!t) return;
    std::string text = std::to_string(roundToShort(stat.GetCurrentItemValues()));
    // A stat worth 100 now and 120 at the next level reads "100 > 120"; at the last level there is
    // no next value to look up, so only the current one is shown.
    if (!stat.atLastLevel()) text += " > " + std::to_string(roundToShort(stat.GetItemValuesById(stat.purchasedIndex + 1)));
    t->text = text;
}

void UpgradeItemCharacterUI::setDetails(UpgradeItemCharacter& stat, bool wholeCharacterUpgradeable) {
    item = &stat;
    // Single stats are sold only when the character is not upgraded as a whole; this flag decides
    // whether the button may appear.
    isSingleItemUpgradeAble = !wholeCharacterUpgradeable;
    if (eng::Text* n = itemName.get()) n->text = stat.name;
    showStatBars(stat, currentVal.get(), afterUpgradeVal.get(), upgradeBtn.get(), upgradeCost.get(), isSingleItemUpgradeAble);
    showValue(stat);
}

void UpgradeItemCharacterUI::ShowLockedDetails(UpgradeItemCharacter& stat) {
    item = &stat;
    showLockedStatBars(stat, currentVal.get(), afterUpgradeVal.get(), upgradeBtn.get());
    showValue(stat);
}

void UpgradeItemCharacterUI::UpgradePressed() {
    if (ZrCharacterSelectionUI* screen = characterSelectionUI.get())
        if (item) screen->UpgradeByItem(*item);
}

}  // namespace yb
