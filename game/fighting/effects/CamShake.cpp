/*
 * Runs a shake as a routine that writes the transform's local position every frame, from three
 * curves scaled by intensity and multiplier. The running routine's id lets a new shake stop the
 * old one, and both the routine's end and disabling set the offset back to zero.
 */
#include "game/fighting/effects/CamShake.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace yb {

void CamShake::Shake(float intensity) {
    if (!isActiveAndEnabled()) return;
    // A new shake replaces the one running, so two offsets never fight over the camera.
    if (running_) stopRoutine(running_);
    running_ = startRoutine(DoShake(intensity));
}

eng::Routine CamShake::DoShake(float scale) {
    // Drawn once per shake, so an axis keeps its sign throughout and does not jump from frame to
    // frame.
    auto randomSign = [this] { return world().random().range(0, 2) == 0 ? -1.0f : 1.0f; };
    const float sx = randomSign();
    const float sy = randomSign();
    const float sz = randomSign();
    scale *= multiplier;
    float t = 0.0f;
    // Here t is the fraction of the shake done: with a time of 0.5, a frame of 0.1 s adds 0.2. A
    // time of zero skips the loop, and with it the division.
    while (time > 0.0f && t < time) {
        eng::Vec3 offset(camShakeX.Evaluate(t) * scale, camShakeY.Evaluate(t) * scale, camShakeZ.Evaluate(t) * scale);
        if (randomize) offset *= eng::Vec3(sx, sy, sz);
        transform().setLocalPosition(offset);
        co_await eng::nextFrame();
        t += world().time().deltaTime() / time;
    }
    transform().setLocalPosition(eng::Vec3(0.0f));
    running_ = 0;
}

void CamShake::onDisable() {
    running_ = 0;
    // Disabling may come mid-shake, so the reset cannot wait for the routine to reach its end.
    transform().setLocalPosition(eng::Vec3(0.0f));
}

CamShake* CamShake::ofMainCamera(eng::World& world) {
    if (eng::Camera* cam = eng::Camera::main(world))
        if (auto* shake = cam->getComponent<CamShake>()) return shake;
    return world.findObjectOfType<CamShake>();
}

void CamShake::ShakeMainCamera(eng::World& world, float intensity) {
    if (CamShake* shake = ofMainCamera(world)) shake->Shake(intensity);
}

}  // namespace yb
