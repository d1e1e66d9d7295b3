// Screen 5, gameplay loading: shown by the loading controller while "Game" opens.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace yb::content::menu {

// The empty title makes screen() skip the title object. No component is attached here, so this
// builder itself does nothing to advance the bar.
eng::GameObject* buildLoadingScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "GameplayLoading", "");
    text(w, "Loading", go, {0.0f, 40.0f}, {800.0f, 80.0f}, "LOADING THE YARD...", 48, widgets::Gold)->fontStyle =
        eng::FontStyle::Bold;
    eng::RectTransform* track = box(w, "LoadingTrack", go, {0.0f, -40.0f}, {600.0f, 24.0f});
    widgets::image(*track, CardDark, "LoadingTrack")->raycastTarget = false;
    // The bar is stretched over the track, so changing the track's size changes the bar with it.
    widgets::filledBar(*widgets::fill(w, "LoadingBar", &track->gameObject()), Accent, 1.0f);
    return go;
}

}  // namespace yb::content::menu
