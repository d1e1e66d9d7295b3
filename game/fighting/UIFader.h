#pragma once
// UIFader: the full-screen picture whose alpha covers or clears the fight's view.
#include "engine/core/Component.h"
#include "game/fighting/FADE.h"

namespace yb {

class UIFader : public eng::Component {
public:
    // Runs a fade after `StartDelay` seconds; a new fade does not stop one already running.
    void Fade(FADE fadeDir, float fadeDuration, float StartDelay);

private:
    eng::Routine FadeRoutine(float from, float to, float fadeDuration, float StartDelay);
};

}  // namespace yb
