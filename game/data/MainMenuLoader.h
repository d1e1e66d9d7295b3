#pragma once
// MainMenuLoader: opens the main menu for the start-up pieces. The loading bar and the
// missions download may both ask for it; the menu opens once.
#include <string_view>

#include "engine/core/World.h"

namespace yb {

class MainMenuLoader {
public:
    static constexpr const char* MenuScene = "MainMenuNew";
    static constexpr const char* MenuAlias = "MainMenu";

    // Loads the menu under `name` unless it is the active scene already or its load was asked
    // for earlier in this frame. True when a load was queued.
    static bool open(eng::World& world, std::string_view name);
    // The active scene is the menu, by either of its names.
    static bool isMenuActive(eng::World& world);
};

}  // namespace yb
