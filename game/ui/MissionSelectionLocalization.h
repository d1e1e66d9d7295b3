#pragma once
// MissionSelectionLocalization: applies the stored language when it is created, for the map screens; its
// buttons load the mission map, the main menu or the stage map by scene name.
#include <string>

#include "engine/core/Component.h"

namespace yb {

class MissionSelectionLocalization : public eng::Component {
public:
    // "MissionSelection", "MainMenu" and "LevelSelection" load that scene; anything else is ignored.
    void MissionSelectionFunction(const std::string& value);

    void awake() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
