#pragma once
// LevelSelectionLocalization: applies the stored language on its first frame, for the map screens; its
// buttons load the mission map, the main menu or the stage map by scene name.
#include <string>

#include "engine/core/Component.h"

namespace yb {

class LevelSelectionLocalization : public eng::Component {
public:
    // "MissionSelection", "MainMenu" and "LevelSelection" load that scene; anything else is ignored.
    void LevelSelectionFunction(const std::string& value);

    void start() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
