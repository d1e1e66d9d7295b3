#pragma once
// The player's readable body (torso, head, gloves, legs, team-coloured belt and headband) and
// PlayerPose, which moves those parts from the animator's current state and clip time so that
// every punch, kick, swing, block, fall and death shows on screen.
#include "content/fighters/BodyPose.h"

namespace yb::content {

struct PlayerFighterSpec;

// Builds the parts under the model object, with a weapon bone in the right glove.
FighterBody buildPlayerBody(eng::GameObject& model, const PlayerFighterSpec& spec);

class PlayerPose : public FighterPose {
public:
    void setBody(const FighterBody& body, const PlayerFighterSpec& spec);

private:
    struct Impacts {
        float punch = 0.14f;
        float kick = 0.2f;
        float weapon = 0.22f;
    };
    int ownKey(const std::string& state) const override;
    bool ownPose(const Clip& clip, BodyPose& pose) const override;

    Impacts impacts_;
};

}  // namespace yb::content
