#pragma once
// ButtonFlicker: blinks a button's text for a moment to confirm a press.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng { class Text; }

namespace yb {

class ButtonFlicker : public eng::Component {
public:
    eng::Ref<eng::Text> buttonText;
    float flickerSpeed = 40.0f;
    float flickerDuration = 1.0f;  // s

    void StartButtonFlicker();
    void onDisable() override;  // the text is left visible

private:
    eng::Routine Flicker();
    void showText(bool on);
};

}  // namespace yb
