#pragma once
// PauseButton: the HUD's pause control. Its button (or the Escape / P key on a keyboard) opens
// the "Pause Screen" over the fight; the same key closes it again.
#include "engine/core/Component.h"

namespace yb {

class PauseButton : public eng::Component {
public:
    void Pause();
    void update() override;

protected:
    void registerCalls() override;

private:
    bool fightIsOn() const;
};

}  // namespace yb
