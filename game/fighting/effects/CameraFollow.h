#pragma once
// CameraFollow: the fight camera rig. It follows the player along x and y (and z when asked),
// and while a wave runs it stops at that wave's gate so the player cannot walk past it. Whatever
// the limits say, the player stays in the picture: never nearer than `ViewEdgeMargin` to its
// left or right edge, at any window shape.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class BoxCollider;
class Camera;
}  // namespace eng

namespace yb {

class CameraFollow : public eng::Component {
public:
    static constexpr float TargetLead = 0.5f;  // m the view runs ahead of the player along x

    eng::Ref<eng::GameObject> target;  // the object tagged "Player" when unset
    float distanceToTarget = 5.0f;     // camera z relative to the target (absolute without FollowZAxis)
    float heightOffset = 5.0f;         // the camera sits this far below the target (negative raises it)
    float viewAngle = 10.0f;           // z of the view quaternion (0, 180, viewAngle, 0)
    eng::Vec3 AdditionalOffset{0.0f};
    bool FollowZAxis = false;
    float DampX = 3.0f;
    float DampY = 3.0f;
    float DampZ = 3.0f;
    float MinLeft = 0.0f;   // upper limit of the camera x
    float MaxRight = 0.0f;  // lower limit of the camera x
    bool UseWaveAreaCollider = false;
    eng::Ref<eng::BoxCollider> CurrentAreaCollider;
    float AreaColliderViewOffset = 0.0f;
    float ViewEdgeMargin = 1.2f;  // m between the target and the picture's side edges

    void SetPlayerAsTarget();

    void start() override;
    void update() override;

private:
    eng::Quat viewRotation() const;
    float keepTargetInView(float x, const eng::Vec3& targetPosition, float cameraZ);

    eng::Ref<eng::Camera> eye_;  // the rig's lens, for the width of the picture
};

}  // namespace yb
