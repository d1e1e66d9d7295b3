#pragma once
// An enemy's readable body (legs, torso, gang-coloured belt and gloves, head with its headwear)
// and EnemyPose, which moves those parts from the animator's current state and clip time so
// that every jab, kick, slam, block, stagger, fall and death shows on screen. The model faces
// its local +x.
#include <string>
#include <unordered_map>
#include <vector>

#include "content/fighters/BodyPose.h"

namespace yb::content {

struct EnemyFighterSpec;

FighterBody buildEnemyBody(eng::GameObject& model, const EnemyFighterSpec& spec);

class EnemyPose : public FighterPose {
public:
    void setBody(const FighterBody& body, const EnemyFighterSpec& spec);

private:
    enum class Kind : uint8_t { Cross, Hook, Uppercut, Kick, Slam, Jab };
    struct Move {
        Kind kind;
        float impact;
    };
    int ownKey(const std::string& state) const override;
    bool ownPose(const Clip& clip, BodyPose& pose) const override;
    void strike(const Move& m, float time, float length, BodyPose& pose) const;

    std::vector<Move> moves_;                          // one per attack state
    std::unordered_map<std::string, size_t> moveOf_;  // attack state -> its place in moves_
};

}  // namespace yb::content
