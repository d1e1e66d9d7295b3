#pragma once
// SDL key and game-controller codes in the engine's key numbering.
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace app {

// KeyCode::None for keys the game has no code for.
eng::KeyCode keyCodeFor(SDL_Keycode key);
// The classic pad numbering: A 0, B 1, X 2, Y 3, left and right shoulder 4 and 5, back 6,
// start 7, stick clicks 8 and 9; KeyCode::None for the rest (the d-pad moves the stick).
eng::KeyCode padButtonFor(SDL_GameControllerButton button);

}  // namespace app
