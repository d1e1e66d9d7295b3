#pragma once
// What the player's and the enemies' bodies share: how a fighter looks, the figure built from
// primitive parts, the reach of a blow over its clip, BodyPose (the pose a pose component works
// out each frame and then applies in one go, touching only the parts that moved) and
// FighterPose, the component that poses a body from its animator.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng { class Animator; }

namespace yb::content {

// How a fighter looks: the colours of its parts and its size.
struct FighterLook {
    eng::Vec4 teamColor{1.0f};
    eng::Vec4 skinColor{1.0f};
    eng::Vec4 shirtColor{1.0f};
    eng::Vec4 pantsColor{1.0f};
    float bodyScale = 1.0f;  // the whole figure
    float bulk = 1.0f;       // torso width and depth
};

// Where a body's limbs rest in its model space, and which way it faces along x.
struct BodyFrame {
    eng::Vec3 hipL{0.0f}, hipR{0.0f};      // the legs hang from here
    eng::Vec3 guardL{0.0f}, guardR{0.0f};  // the fists in guard
    float facing = 1.0f;       // +1 looks along +x, -1 along -x
    float weaponTilt = 0.0f;   // degrees the weapon bone leans at rest
};

// The parts a pose moves; the weapon bone only on a body that holds weapons.
struct FighterBody {
    eng::GameObject* pivot = nullptr;  // parent of all parts: leans, falls and lies down
    eng::GameObject* torso = nullptr;
    eng::GameObject* fistL = nullptr;
    eng::GameObject* fistR = nullptr;
    eng::GameObject* legL = nullptr;
    eng::GameObject* legR = nullptr;
    eng::GameObject* weaponBone = nullptr;
};

// The figure under `model`: legs, torso, team belt and head; `dressHead` adds what the fighter
// wears on it, then come the team-coloured fists.
FighterBody buildFighterBody(eng::GameObject& model, const FighterLook& look, const BodyFrame& frame,
                             const std::function<void(eng::GameObject& pivot)>& dressHead);

// How far a blow is out: 0 at the clip start, 1 from the impact for a moment, back to 0 at the
// end of the clip.
float blowExtension(float time, float impact, float length);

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

// Poses a body each frame from the animator's current state and clip time. Every fighter walks,
// staggers, falls, lies and gets up alike, leaning back away from the side it faces; its own
// moves (guard, blows, blocks) it poses itself.
class FighterPose : public eng::Component {
public:
    void lateUpdate() override;

protected:
    // The clip on show: its state (as the fighter's own key for it, see ownKey), seconds and share
    // played, its length, and a sine over it.
    struct Clip {
        int own;
        float time;
        float normalized;
        float length;
        float cycle;
    };
    void attach(const FighterBody& body, const BodyFrame& frame);
    // The fighter's own key for an animation state (0: none of its own moves), worked out only
    // when the state changes, so that no frame compares names.
    virtual int ownKey(const std::string& state) const = 0;
    // Poses the fighter's own moves onto `pose` (which starts at rest); false for any other state.
    virtual bool ownPose(const Clip& clip, BodyPose& pose) const = 0;

    BodyFrame frame_;

private:
    eng::Ref<eng::Animator> animator_;
    BodyRig rig_;
    // The state last posed, and what it stands for.
    std::string state_;
    bool stateKnown_ = false;
    int own_ = 0;
    uint8_t shared_ = 0;
};

}  // namespace yb::content
