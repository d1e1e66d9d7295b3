/*
 * Lowers the world's time scale in a routine, waits in real time and then restores it. The
 * routine's id marks a slow motion as running: a new request stops the old routine first, and
 * disabling restores the scale if one was under way.
 */
#include "game/fighting/effects/CamSlowMotionDelay.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/fighting/scene/GameSettings.h"

namespace yb {

namespace {
constexpr float NormalTimeScale = 1.0f;
}

void CamSlowMotionDelay::StartSlowMotionDelay(float duration) {
    if (!isActiveAndEnabled()) return;
    if (running_) stopRoutine(running_);
    running_ = startRoutine(SlowMotion(duration));
}

eng::Routine CamSlowMotionDelay::SlowMotion(float duration) {
    world().time().setTimeScale(slowMotionTimeScale);
    // Real time matters here: at a scale of 0.2, half a second of game time would last 2.5
    // seconds.
    co_await eng::waitRealtime(duration);
    restoreTimeScale();
    running_ = 0;
}

void CamSlowMotionDelay::restoreTimeScale() {
    // The scale comes from the settings, not from a value saved at the start, so a restart cannot
    // mistake the slowed scale for the normal one.
    auto settings = GameSettings::load(world());
    world().time().setTimeScale(settings ? settings->timeScale : NormalTimeScale);
}

// A camera switched off mid slow motion must not leave the whole game slowed down.
void CamSlowMotionDelay::onDisable() {
    // With no slow motion running, the time scale is left to whoever set it.
    if (!running_) return;
    running_ = 0;
    restoreTimeScale();
}

CamSlowMotionDelay* CamSlowMotionDelay::ofMainCamera(eng::World& world) {
    if (eng::Camera* cam = eng::Camera::main(world))
        if (auto* slow = cam->getComponent<CamSlowMotionDelay>()) return slow;
    return world.findObjectOfType<CamSlowMotionDelay>();
}

void CamSlowMotionDelay::StartOnMainCamera(eng::World& world, float duration) {
    if (CamSlowMotionDelay* slow = ofMainCamera(world)) slow->StartSlowMotionDelay(duration);
}

}  // namespace yb
