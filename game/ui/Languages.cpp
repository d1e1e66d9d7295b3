#include "game/ui/Languages.h"

#include <vector>

#include "engine/services/Localization.h"

namespace yb {

int Languages::indexOf(std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

void Languages::store(eng::World& world, std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) return;
    world.prefs().setString(LanguageKey, std::string(name));
    world.prefs().setInt(DropdownKey, index);
}

void Languages::setFacilityLanguage(eng::World& world, std::string_view name) {
    // Only the shown language's table is read: English is the scenes' own text and needs none,
    // and a name outside the list is no table to look for.
    auto& facility = eng::Localization::of(world);
    if (name != Default && indexOf(name) >= 0) facility.loadTables({std::string(name)});
    facility.setLanguage(name);
}

std::string Languages::applyStored(eng::World& world) {
    const std::string name = world.prefs().getString(LanguageKey, Default);
    setFacilityLanguage(world, name);
    eng::Localization::of(world).currentLanguageName = name;
    return name;
}

}  // namespace yb
