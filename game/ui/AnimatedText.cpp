#include "game/ui/AnimatedText.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"

namespace yb {

void AnimatedText::onEnable() {
    world().destroy(&gameObject(), LifeSeconds);
    auto* rect = getComponent<eng::RectTransform>();
    if (!rect) return;
    eng::Tweens::of(world()).anchorPos(*rect, rect->anchoredPosition + eng::Vec2(0.0f, RiseUnits), RiseSeconds)
        .setEase(eng::Ease::Linear);
}

}  // namespace yb
