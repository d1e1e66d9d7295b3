#pragma once
// ScreenFader: the fade overlay over the menu screens. Every time its object is enabled it fades
// its alpha group in (or out) in steps of 0.03, one step every `speed` seconds; with autoHide it
// hides itself at the end, so the next screen switch plays the fade again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
}

namespace yb {

class ScreenFader : public eng::Component {
public:
    static constexpr float Step = 0.03f;           // alpha per step
    static constexpr float StartSeconds = 0.1f;    // before the first step

    bool isForward = true;  // true: from transparent to opaque; false: the other way
    float speed = 0.04f;    // seconds per step
    eng::Ref<eng::CanvasGroup> cg;
    bool autoHide = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine fade();
};

}  // namespace yb
