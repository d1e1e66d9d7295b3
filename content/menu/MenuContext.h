#pragma once
// What a menu screen builder is given: the World, the object its screen goes under, and the
// scene-wide pieces screens bind their buttons to.
#include "engine/core/World.h"

namespace yb {
class UIScreensHandler;
class LoadingGamePlay;
}  // namespace yb

namespace yb::content::menu {

struct MenuContext {
    eng::World& world;
    eng::GameObject* screens = nullptr;     // parent of every screen (fills the canvas under the top bar)
    UIScreensHandler* handler = nullptr;    // the screen switcher: "setScreen", "BackPressed"
    LoadingGamePlay* loading = nullptr;     // starts the fight: "LoadScene"
};

// Builds one screen under ctx.screens and returns its root object (shown or hidden by the
// switcher), or null for a slot without a screen.
using ScreenBuilder = eng::GameObject* (*)(MenuContext& ctx);

}  // namespace yb::content::menu
