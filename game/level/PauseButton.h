#pragma once
// PauseButton: the HUD's pause control. Its button (or Escape / the pause key, P unless the
// player chose another, on a keyboard) opens the "Pause Screen" over the fight; the same key
// closes it again.
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace yb {

class PauseButton : public eng::Component {
public:
    void Pause();
    void start() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    bool fightIsOn() const;
    eng::KeyCode pauseKey_ = eng::KeyCode::P;
};

}  // namespace yb
