#include "game/fighting/effects/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace yb {

void CameraFollow::SetPlayerAsTarget() { target = world().findWithTag("Player"); }

eng::Quat CameraFollow::viewRotation() const {
    // Built from its components, not from Euler angles: the rig's data was tuned that way.
    return glm::normalize(eng::Quat(0.0f, 0.0f, 180.0f, viewAngle));
}

void CameraFollow::start() {
    if (!target) {
        SetPlayerAsTarget();
        return;
    }
    const eng::Vec3 p = target->transform().position();
    transform().setPosition({p.x, p.y - heightOffset, p.z + distanceToTarget});
}

// Half the picture's width at the target's depth, from the lens and the screen's shape.
float CameraFollow::keepTargetInView(float x, const eng::Vec3& targetPosition, float cameraZ) {
    if (!eye_) eye_ = getComponentInChildren<eng::Camera>();
    const eng::Camera* eye = eye_.get();
    if (!eye) return x;
    const eng::Input& input = eng::Input::of(world());
    if (input.screenHeight() <= 0) return x;
    const float aspect = static_cast<float>(input.screenWidth()) / static_cast<float>(input.screenHeight());
    const float depth = std::abs(cameraZ - targetPosition.z);
    const float halfWidth = std::tan(eye->fieldOfView * 0.5f * eng::math::Deg2Rad) * depth * aspect;
    const float room = std::max(0.0f, halfWidth - ViewEdgeMargin);
    return eng::math::clamp(x, targetPosition.x - room, targetPosition.x + room);
}

void CameraFollow::update() {
    eng::GameObject* t = target.get();
    if (!t) return;
    const eng::Vec3 p = t->transform().position();
    const eng::Vec3 cam = transform().position();
    const float dt = world().time().deltaTime();
    float x = eng::math::lerp(cam.x, p.x - TargetLead, DampX * dt);
    const float y = eng::math::lerp(cam.y, p.y - heightOffset, DampY * dt);
    const float z = FollowZAxis ? eng::math::lerp(cam.z, p.z + distanceToTarget, DampZ * dt) : distanceToTarget;

    // A frame without a gate uses the arena limits but keeps the flag: the first gate is handed
    // over only when the stage's waves start, well after the camera's first frames.
    eng::BoxCollider* gate = CurrentAreaCollider.get();
    if (gate && UseWaveAreaCollider)
        x = eng::math::clamp(x, gate->transform().position().x + AreaColliderViewOffset, MinLeft);
    else
        x = eng::math::clamp(x, MaxRight, MinLeft);

    x = keepTargetInView(x, p, z);

    transform().setPosition(eng::Vec3(x, y, z) + AdditionalOffset);
    transform().setRotation(viewRotation());
}

}  // namespace yb
