#pragma once
// Languages: the twelve interface languages in the dropdown's order (the index is the stored
// "DDValue"), the stored choice ("Language", "DDValue") and applying it to the phrase tables.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace yb {

class Languages {
public:
    static constexpr const char* LanguageKey = "Language";
    static constexpr const char* DropdownKey = "DDValue";
    static constexpr const char* Default = "English";
    static constexpr std::array<const char*, 12> names{"English", "Chinese",    "French",   "Russian",
                                                       "German",  "Korean",     "Indonesian", "Japanese",
                                                       "Dutch",   "Italian",    "Turkish",  "Spanish"};
    // The dropdown entries: each language in its own tongue.
    static constexpr std::array<const char*, 12> ownNames{"English", "中文",      "Français",   "Русский",
                                                          "Deutsch", "한국어",    "Indonesia",  "日本語",
                                                          "Nederlands", "Italiano", "Türkçe",   "Español"};

    static int indexOf(std::string_view name);  // -1 for a name outside the list
    // Stores a choice as the dropdown does: "Language" and "DDValue".
    static void store(eng::World& world, std::string_view name);
    // Loads that language's phrase table (once) and sets the facility's language by name.
    static void setFacilityLanguage(eng::World& world, std::string_view name);
    // The stored language, applied to the facility: what each scene does when it starts.
    static std::string applyStored(eng::World& world);
};

}  // namespace yb
