/*
 * Remembers the loading amount and hands it on, unclamped, to the picture if one is set.
 */
#include "game/level/LoadingBar.h"

#include "engine/ui/Image.h"

namespace yb {

void LoadingBar::setAmount(float value) {
    amount_ = value;
    if (eng::Image* image = bar.get()) image->setFillAmount(value);
}

}  // namespace yb
