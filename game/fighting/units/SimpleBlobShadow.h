#pragma once
// SimpleBlobShadow: a round shadow that sits on the ground below a fighter's bone, grows as the
// bone rises (a jump, a knock-down) and hides when there is no ground below.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Shape.h"

namespace eng {
class Collider;
class RenderShape;
}  // namespace eng

namespace yb {

class SimpleBlobShadow : public eng::Component {
public:
    eng::Ref<eng::GameObject> FollowBone;
    float BlobShadowSize = 1.0f;
    float DistanceScale = 2.0f;
    float Yoffset = 0.0f;
    eng::LayerMask GroundLayerMask;
    bool followTerrainRotation = true;
    float rayDist = 10.0f;  // m

    void setPosition(const eng::Vec3& groundPoint);
    void setScale(float boneHeightAboveGround);
    void setRotation(const eng::Vec3& groundNormal);

    void awake() override;
    void lateUpdate() override;

private:
    // The last ground found straight below the bone. A bone that only moved up or down above
    // it, over an unchanged collider, still has that ground below: no new ray is needed.
    struct Ground {
        eng::Vec3 from{0.0f};  // where the ray started
        eng::Vec3 point{0.0f};
        eng::Vec3 normal{0.0f};
        eng::Ref<eng::Collider> collider;
        eng::Shape shape;      // of the collider when it was hit
        size_t colliders = 0;  // colliders in the physics world then
        eng::LayerMask mask;
        float rayDist = 0.0f;
        bool known = false;
    };
    bool groundStillBelow(const eng::Vec3& from) const;
    void show(bool on);
    eng::Ref<eng::RenderShape> mesh_;
    Ground ground_;
    // The world rotation last worked out from a ground normal; the ground rarely tilts anew.
    struct Tilt {
        bool known = false;
        bool flat = false;  // a normal too short to turn by
        eng::Vec3 normal{0.0f};
        eng::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    Tilt tilt_;
};

}  // namespace yb
