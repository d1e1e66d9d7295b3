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
    auto& facility = eng::Localization::of(world);
    if (!facility.table("English")) facility.loadTables(std::vector<std::string>(names.begin(), names.end()));
    facility.setLanguage(name);
}

std::string Languages::applyStored(eng::World& world) {
    const std::string name = world.prefs().getString(LanguageKey, Default);
    setFacilityLanguage(world, name);
    eng::Localization::of(world).currentLanguageName = name;
    return name;
}

}  // namespace yb
