/*
 * Counts frames over an interval and divides by the real time it took, rewriting the label after
 * each one. The settings are read once in start, which either destroys the whole object or starts
 * the endless routine.
 */
#include "game/fighting/screens/FPSCounter.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/fighting/scene/GameSettings.h"

namespace yb {

void FPSCounter::start() {
    if (!text) text = getComponent<eng::Text>();
    auto settings = GameSettings::load(world());
    if (!settings || !settings->showFPSCounter) {
        world().destroy(&gameObject());
        return;
    }
    if (eng::Text* t = text.get()) t->setEnabled(true);
    startRoutine(Count());
}

eng::Routine FPSCounter::Count() {
    for (;;) {
        const int frames = world().time().frameCount();
        const double since = world().time().realtimeExact();
        co_await eng::wait(frequency);
        // The wait runs on game time, so its real length varies with the time scale; measuring it
        // keeps the rate true. 30 frames in 0.5 s give 60.
        const double seconds = world().time().realtimeExact() - since;
        const int passed = world().time().frameCount() - frames;
        framesPerSec_ = seconds > 0.0 ? static_cast<int32_t>(std::lround(passed / seconds)) : 0;
        if (eng::Text* t = text.get()) t->text = "FPS:" + std::to_string(framesPerSec_);
    }
}

}  // namespace yb
