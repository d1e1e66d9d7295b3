#pragma once
// An enemy's readable body (legs, torso, gang-coloured belt and gloves, head with its headwear)
// and EnemyPose, which moves those parts from the animator's current state and clip time so
// that every jab, kick, slam, block, stagger, fall and death shows on screen. The model faces
// its local +x.
#include <string>
#include <unordered_map>

#include "content/fighters/BodyPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng { class Animator; }

namespace yb::content {

struct EnemyFighterSpec;

struct EnemyBody {
    eng::GameObject* pivot = nullptr;  // parent of all parts: leans, falls and lies down
    eng::GameObject* torso = nullptr;
    eng::GameObject* fistL = nullptr;
    eng::GameObject* fistR = nullptr;
    eng::GameObject* legL = nullptr;
    eng::GameObject* legR = nullptr;
};

EnemyBody buildEnemyBody(eng::GameObject& model, const EnemyFighterSpec& spec);

class EnemyPose : public eng::Component {
public:
    void setBody(const EnemyBody& body, const EnemyFighterSpec& spec);
    void lateUpdate() override;

private:
    struct Move {
        std::string kind;
        float impact;
    };
    BodyPose pose(const std::string& state, float time, float normalized) const;
    void strike(const Move& m, float time, float length, BodyPose& pose) const;

    eng::Ref<eng::Animator> animator_;
    BodyRig rig_;
    std::unordered_map<std::string, Move> moves_;  // attack state -> its move
};

}  // namespace yb::content
