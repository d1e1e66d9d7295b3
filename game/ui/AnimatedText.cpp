#include "game/ui/AnimatedText.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"

namespace yb {

void AnimatedText::onEnable() {
    world().destroy(&gameObject(), LifeSeconds);
    auto* rect = getComponent<eng::RectTransform>();
    if (!rect) return;
    // The host places the toast after it is enabled, so the rise is relative to wherever it is.
    eng::Ref<eng::RectTransform> rise = rect;
    eng::Tweens::of(world())
        .value(0.0f, RiseUnits, RiseSeconds, [rise, last = 0.0f](float v) mutable {
            if (rise) rise->anchoredPosition.y += v - last;
            last = v;
        })
        .setEase(eng::Ease::Linear)
        .setTarget(*rect);
}

}  // namespace yb
