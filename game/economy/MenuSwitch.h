#pragma once
// The economy screens reach the menu's screen switcher by its operation name, as the loading
// screen does: whichever component answers "setScreen". A scene without one (the store's own
// scene, the fight) has no menu to switch.
namespace eng { class World; }

namespace yb {

// True when a switcher was found and told to show screen `id`.
bool switchMenuScreen(eng::World& world, int id);
bool hasMenuSwitcher(eng::World& world);

}  // namespace yb
