/*
 * Turns a stat's levels into bar lengths and a price, for weapon rows and character rows alike.
 * Both bars are measured against the stat's maximum, so they can be compared by eye. A weapon row
 * remembers the stat it was given and passes it to the weapons screen when pressed; checking and
 * paying happen there.
 */
#include "game/ui/UpgradeItemUI.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/UpgradeItem.h"
#include "game/ui/WeaponsUIController.h"

namespace yb {

namespace {
// 30 of 120 gives 0.25; a maximum of zero or less gives an empty bar instead of a division by
// zero.
float share(float value, float max) { return max > 0.0f ? value / max : 0.0f; }

// The catalogue's stat names double as store keys ("ClipSize"); players read them as words.
std::string shownName(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // A space goes in only where a capital follows a small letter: "ClipSize" becomes "Clip
        // Size", while a run of capitals stays together. The casts matter because the character
        // tests are undefined for negative char values.
        const bool wordStart = i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
                               std::islower(static_cast<unsigned char>(name[i - 1]));
        if (wordStart) out += ' ';
        out += name[i];
    }
    return out;
}
}  // namespace

void showStatBars(const UpgradeStat& stat, eng::Image* current, eng::Image* next, eng::GameObject* button,
                  eng::Text* cost, bool showButton) {
    const float max = stat.maxValue();
    if (current) current->setFillAmount(share(stat.GetCurrentItemValues(), max));
    // Guards the reads of the level at purchasedIndex + 1 and its cost, which don't exist at the
    // last level. With a maximum of 200, values 100 and 150 fill the bars to 0.5 and 0.75.
    const bool more = !stat.atLastLevel();
    if (button) button->setActive(more && showButton);
    if (next) {
        next->gameObject().setActive(more);
        if (more) next->setFillAmount(share(stat.GetItemValuesById(stat.purchasedIndex + 1), max));
    }
    if (cost && more) cost->text = std::to_string(stat.nextLevelCost());
}

void showLockedStatBars(const UpgradeStat& stat, eng::Image* current, eng::Image* next, eng::GameObject* button) {
    if (button) button->setActive(false);
    if (next) next->gameObject().setActive(false);
    // Only the current value is drawn, kept between 0 and 1.
    if (current) current->setFillAmount(std::clamp(share(stat.GetCurrentItemValues(), stat.maxValue()), 0.0f, 1.0f));
}

void UpgradeItemUI::registerCalls() { bind("UpgradePressed", &UpgradeItemUI::UpgradePressed); }

void UpgradeItemUI::setDetails(UpgradeItem& stat) {
    item = &stat;
    if (eng::Text* n = itemName.get()) n->text = shownName(stat.name);
    showStatBars(stat, currentVal.get(), afterUpgradeVal.get(), upgradeBtn.get(), upgradeCost.get(), true);
}

void UpgradeItemUI::ShowLockedDetails(UpgradeItem& stat) {
    item = &stat;
    if (eng::Text* n = itemName.get()) n->text = shownName(stat.name);
    showLockedStatBars(stat, currentVal.get(), afterUpgradeVal.get(), upgradeBtn.get());
}

void UpgradeItemUI::UpgradePressed() {
    // The item is null until one of the two detail methods has run.
    if (WeaponsUIController* screen = weaponsUI.get())
        if (item) screen->UpgradePressed(*item);
}

}  // namespace yb
