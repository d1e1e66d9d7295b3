#pragma once
// SimpleBlobShadow: a round shadow that sits on the ground below a fighter's bone, grows as the
// bone rises (a jump, a knock-down) and hides when there is no ground below.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"

namespace eng { class RenderShape; }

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
    void show(bool on);
    eng::Ref<eng::RenderShape> mesh_;
};

}  // namespace yb
