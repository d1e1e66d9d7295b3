/*
 * Hides its own object, either through the bound Cancel call or when Escape goes down during a
 * frame.
 */
#include "game/ui/WatchAdPanelUi.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace yb {

void WatchAdPanelUi::registerCalls() { bind("Cancel", &WatchAdPanelUi::Cancel); }

void WatchAdPanelUi::Cancel() { gameObject().setActive(false); }

void WatchAdPanelUi::update() {
    if (eng::Input::of(world()).getKeyDown(eng::KeyCode::Escape)) Cancel();
}

}  // namespace yb
