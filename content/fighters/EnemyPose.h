#pragma once
// An enemy's readable body (legs, torso, gang-coloured belt and gloves, head with its headwear)
// and EnemyPose, which moves those parts from the animator's current state and clip time so
// that every jab, kick, slam, block, stagger, fall and death shows on screen. The model faces
// its local +x.
#include <string>
#include <unordered_map>

#include "content/fighters/BodyPose.h"

namespace yb::content {

struct EnemyFighterSpec;

FighterBody buildEnemyBody(eng::GameObject& model, const EnemyFighterSpec& spec);

class EnemyPose : public FighterPose {
public:
    void setBody(const FighterBody& body, const EnemyFighterSpec& spec);

private:
    struct Move {
        std::string kind;
        float impact;
    };
    bool ownPose(const Clip& clip, BodyPose& pose) const override;
    void strike(const Move& m, float time, float length, BodyPose& pose) const;

    std::unordered_map<std::string, Move> moves_;  // attack state -> its move
};

}  // namespace yb::content
