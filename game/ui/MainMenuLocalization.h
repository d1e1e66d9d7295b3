#pragma once
// MainMenuLocalization: the shorter language component of menu scenes that carry their own
// dropdown. It shows the stored choice and takes a new one among the first ten languages;
// its menu buttons load the mission map or the main menu.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Dropdown;
}

namespace yb {

class MainMenuLocalization : public eng::Component {
public:
    static constexpr int32_t KnownLanguages = 10;  // "English" to "Italian"

    eng::Ref<eng::Dropdown> dropdown;
    std::string Language;
    int32_t change = 0;

    void FuctionDropdown(int32_t value);
    // "MissionSelection" and "MainMenu" load that scene; anything else is ignored.
    void MainMenuFunction(const std::string& value);

    void awake() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
