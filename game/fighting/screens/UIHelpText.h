#pragma once
// UIHelpText: the keyboard help panel. It stays a while, then slides up out of view; with touch
// controls on it is not needed and goes at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class InputManager;

class UIHelpText : public eng::Component {
public:
    float MenuDisplayTime = 7.0f;  // s before the panel slides away
    float LerpTime = 2.0f;         // s of sliding
    eng::Ref<InputManager> inputmanager;
    bool DestroyOnFinish = true;

    void start() override;
    void update() override;

private:
    eng::Routine Hide(float delay);
};

}  // namespace yb
