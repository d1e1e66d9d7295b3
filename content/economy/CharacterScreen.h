#pragma once
// The character selection screen: the chosen character as a turning 3D figure (its own
// camera and stage, shown with the screen), its name, health and damage rows, the buy, upgrade
// and fight buttons, arrows and a strip of portraits to jump between characters.
#include "engine/core/World.h"

namespace yb {
class ZrCharacterSelectionUI;
}

namespace yb::content {

// Builds the screen under `parent` (a full-screen rectangle) and its 3D stage at the top of
// the scene; the catalogue must exist.
ZrCharacterSelectionUI& buildCharacterScreen(eng::World& world, eng::GameObject& parent);

}  // namespace yb::content
