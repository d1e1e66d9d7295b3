#pragma once
// GlobalPlayerData: the chosen fighter, kept for the whole run (GlobalPlayerData::of(world)).
// The character selection writes it; the spawn point, the health bar and the HUD read it.
#include <string>

#include "engine/services/Resources.h"

namespace eng { class World; }

namespace yb {

struct GlobalPlayerData {
    static constexpr const char* DefaultPlayerName = "Player";

    eng::Template Player1Template;  // empty until a character is chosen
    std::string PlayerHUDPortrait;  // picture name of the HUD portrait
    std::string PlayerName = DefaultPlayerName;

    static GlobalPlayerData& of(eng::World& world);
};

}  // namespace yb
