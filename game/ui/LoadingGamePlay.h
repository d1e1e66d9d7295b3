#pragma once
// LoadingGamePlay: starts a fight from the menu. It switches the menu to its gameplay loading
// screen and opens the scene "Game", whose own loading screen then takes over.
#include "engine/core/Component.h"

namespace yb {

class LoadingGamePlay : public eng::Component {
public:
    static constexpr int GameplayLoadingScreen = 5;  // screen id of the menu's loading screen
    static constexpr const char* GameScene = "Game";

    bool check = false;

    void LoadScene();
    void LoadNextScene();

protected:
    void registerCalls() override;
};

}  // namespace yb
