#pragma once
// BaseUI: the shared button actions of the fight's level-end and pause screens: "Replay",
// "Next", "Menu", "Resume" and "Store". Every press plays the button click first.
#include <string>

#include "engine/core/Component.h"

namespace yb {

class BaseUI : public eng::Component {
public:
    static constexpr const char* GameScene = "Game";
    static constexpr const char* MenuScene = "MainMenuNew";

    void UIClicks(const std::string& action);
    // What "Resume" does, without the click: the pause screen closes, the touch controls come
    // back and the game runs again.
    static void resumeFight(eng::World& world);

protected:
    void registerCalls() override;
};

}  // namespace yb
