#pragma once
// UIFader: the full-screen picture whose alpha covers or clears the fight's view.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighting/screens/FADE.h"

namespace eng { class Image; }

namespace yb {

class UIFader : public eng::Component {
public:
    eng::Ref<eng::Image> img;  // its colour is kept; only the alpha fades

    // Runs a fade after `StartDelay` seconds; a new fade does not stop one already running.
    // FadeOut leaves the picture shown (the view stays covered); FadeIn hides it at the end.
    void Fade(FADE fadeDir, float fadeDuration, float StartDelay);

private:
    eng::Routine FadeRoutine(float from, float to, float fadeDuration, float StartDelay);
};

}  // namespace yb
