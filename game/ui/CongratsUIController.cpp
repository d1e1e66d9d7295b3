/*
 * Slides two bars of a window into place when it is enabled. onEnable saves the positions before
 * it starts the tweens, and onDisable writes them back; OK destroys the whole object.
 */
#include "game/ui/CongratsUIController.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

namespace yb {

void CongratsUIController::registerCalls() { bind("OK", &CongratsUIController::OK); }

void CongratsUIController::onEnable() {
    if (root) rootPos = root->anchoredPosition;
    if (congratsBar) congratsBarPos = congratsBar->anchoredPosition;
    if (bottomBar) bottomBarPos = bottomBar->anchoredPosition;
    if (root) root->anchoredPosition = rootPos;
    auto& tweens = eng::Tweens::of(world());
    if (bottomBar) tweens.anchorPos(*bottomBar, {0.0f, BottomBarY}, SlideSeconds).setEase(eng::Ease::InQuad);
    // The bar keeps its own height and slides sideways to x = 0, while the bottom bar is given
    // both coordinates.
    if (congratsBar)
        tweens.sequence().append(
            tweens.anchorPos(*congratsBar, {0.0f, congratsBar->anchoredPosition.y}, SlideSeconds).setEase(eng::Ease::InQuad));
}

void CongratsUIController::onDisable() {
    if (root) root->anchoredPosition = rootPos;
    if (congratsBar) congratsBar->anchoredPosition = congratsBarPos;
    if (bottomBar) bottomBar->anchoredPosition = bottomBarPos;
}

void CongratsUIController::OK() { world().destroy(&gameObject()); }

// Either text may be unset, in which case the other is still filled in.
void CongratsUIController::SetData(const std::string& tit, const std::string& des) {
    if (title) title->text = tit;
    if (desc) desc->text = des;
}

}  // namespace yb
