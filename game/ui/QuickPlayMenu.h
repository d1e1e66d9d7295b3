#pragma once
// QuickPlayMenu: the main menu's play panel. It offers every unlocked level, newest first, and
// starts the chosen one; "Quit" leaves the game. Buttons call MenuClicks with their action.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace yb {

class QuickPlayMenu : public eng::Component {
public:
    static constexpr int32_t Missions = 3;
    static constexpr int32_t LevelsPerMission = 22;

    eng::Ref<eng::Text> selectionLabel;
    eng::Ref<eng::Text> progressLabel;
    int32_t mission = 1;
    int32_t level = 1;

    // "Play", "Previous", "Next", "Quit"; anything else is ignored.
    void MenuClicks(const std::string& action);
    void start() override;

protected:
    void registerCalls() override;

private:
    // The position of the newest unlocked level, counted over all missions from 0.
    int32_t newestUnlocked();
    void select(int32_t position);
    void refreshLabels();
};

}  // namespace yb
