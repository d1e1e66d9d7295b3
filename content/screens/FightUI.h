#pragma once
// The fight's interface: one canvas with the screen manager and its fader, the HUD that stays
// up through the fight, and every screen the manager shows by name ("Loading", "CounterPanel",
// "TouchScreenControls", "GameOver" with the save-me panel, "Level Complete", "Pause Screen").
#include "engine/core/World.h"

namespace yb {
class UIManager;
}

namespace yb::content {

// Builds the whole canvas into the scene being built; returns its screen manager.
UIManager& buildFightUI(eng::World& world);

// The pieces, each under `parent` and listed with the manager when it is a screen.
void buildHud(eng::World& world, eng::GameObject& parent);
void buildLoadingScreen(eng::World& world, eng::GameObject& parent, UIManager& ui);
void buildCounterPanel(eng::World& world, eng::GameObject& parent, UIManager& ui);
void buildTouchControls(eng::World& world, eng::GameObject& parent, UIManager& ui);
void buildGameOverScreen(eng::World& world, eng::GameObject& parent, UIManager& ui);
void buildLevelCompleteScreen(eng::World& world, eng::GameObject& parent, UIManager& ui);
void buildPauseScreen(eng::World& world, eng::GameObject& parent, UIManager& ui);

// The pop-up templates the save-me panel instantiates ("NotEnoughCashUI",
// "NotEnoughAnimatedText"), and the sounds of the screens; once per World.
void registerFightUIResources(eng::World& world);

}  // namespace yb::content
