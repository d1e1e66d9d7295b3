#pragma once
// What the player's and the enemies' bodies share: the primitive parts they are built from, the
// reach of a blow over its clip, and BodyPose, the pose a pose component works out each frame
// and then applies in one go, touching only the parts that moved.
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/RenderShape.h"

namespace yb::content {

// A coloured primitive at `at` under `parent`; `offset` shifts the shape inside its object.
eng::GameObject* bodyPart(eng::GameObject& parent, const char* name, const eng::Vec3& at, eng::PrimitiveShape shape,
                          const eng::Vec3& size, const eng::Vec4& color, const eng::Vec3& offset = eng::Vec3(0.0f));

// 0 at the clip start, 1 from the impact for `hold` seconds, back to 0 at the end of the clip.
float blowExtension(float time, float impact, float length, float hold);

// The moving parts of a body and where they stand: the pivot leans about z and lifts, fists move,
// legs and the weapon bone swing about z (degrees).
struct BodyPose {
    float bodyLean = 0.0f;
    float bodyLift = 0.0f;
    eng::Vec3 fistL{0.0f}, fistR{0.0f};
    float legL = 0.0f, legR = 0.0f, weapon = 0.0f;
};

class BodyRig {
public:
    eng::Ref<eng::GameObject> pivot, fistL, fistR, legL, legR, weaponBone;
    // Moves each part whose pose differs from the last one applied.
    void apply(const BodyPose& pose);

private:
    BodyPose shown_;
    bool first_ = true;
};

}  // namespace yb::content
