/*
 * Turns its object about the y axis every frame, a moving first finger replacing the idle turn.
 */
#include "game/economy/CharacterRotation.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace yb {

void CharacterRotation::update() {
    const eng::Input& in = eng::Input::of(world());
    const float dt = world().time().deltaTime();
    float degrees = speed * IdleFactor * dt;
    // A finger held still is not in the Moved phase, so the idle turn continues.
    if (in.touchCount() > 0 && in.getTouch(0).phase == eng::TouchPhase::Moved)
        degrees = in.getTouch(0).deltaPosition.x * speed * DragFactor * dt;
    transform().rotate(eng::Vec3(0.0f, degrees, 0.0f));
}

}  // namespace yb
