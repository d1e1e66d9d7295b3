#pragma once
// PauseUI: the "Pause Screen". It stops the game shortly after it opens (leaving time for the
// screen's fade and ad), restarts it when it closes, and keeps the touch sensitivity setting.
#include "engine/core/Ref.h"
#include "game/level/BaseUI.h"

namespace eng {
class Slider;
}

namespace yb {

class PauseUI : public BaseUI {
public:
    static constexpr float FreezeDelaySeconds = 1.5f;

    eng::Ref<eng::Slider> sensitivity;

    void Resume() { UIClicks("Resume"); }
    // Stores the slider as the sensitivity setting.
    void sensitivityChanged();

    void start() override;
    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    void freeze();
};

}  // namespace yb
