#pragma once
// The player's readable body (torso, head, gloves, legs, team-coloured belt and headband) and
// PlayerPose, which moves those parts from the animator's current state and clip time so that
// every punch, kick, swing, block, fall and death shows on screen.
#include <string>

#include "content/fighters/BodyPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng { class Animator; }

namespace yb::content {

struct PlayerFighterSpec;

struct PlayerBody {
    eng::GameObject* pivot = nullptr;  // parent of all parts: leans, falls and lies down
    eng::GameObject* fistL = nullptr;
    eng::GameObject* fistR = nullptr;
    eng::GameObject* legL = nullptr;
    eng::GameObject* legR = nullptr;
    eng::GameObject* weaponBone = nullptr;  // in the right glove
};

// Builds the parts under the model object.
PlayerBody buildPlayerBody(eng::GameObject& model, const PlayerFighterSpec& spec);

class PlayerPose : public eng::Component {
public:
    void setBody(const PlayerBody& body, const PlayerFighterSpec& spec);
    void lateUpdate() override;

private:
    struct Impacts {
        float punch = 0.14f;
        float kick = 0.2f;
        float weapon = 0.22f;
    };
    BodyPose pose(const std::string& state, float time, float normalized) const;

    eng::Ref<eng::Animator> animator_;
    BodyRig rig_;
    eng::Vec3 fistLRest_{0.0f}, fistRRest_{0.0f};
    Impacts impacts_;
};

}  // namespace yb::content
