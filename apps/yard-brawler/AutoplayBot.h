#pragma once
// The autoplay bot: plays a fight only through the input layer, like a person at a keyboard.
// Each frame it looks at the fight (where the player, the enemies and the pick-ups are, what
// the enemies are doing) and decides which keys to hold or tap; the presses reach the game at
// the next input sampling, one frame later, as a person's would.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace eng {
class CapsuleCollider;
class ScriptedInput;
}

namespace yb {
class EnemyActions;
class GameSceneController;
class PlayerCombat;
class WeaponPickup;
}  // namespace yb

namespace app {

class AutoplayBot : public eng::System {
public:
    explicit AutoplayBot(eng::World& world);
    ~AutoplayBot() override;
    void frameStart() override;

private:
    struct Keys {
        bool left = false, right = false, up = false, down = false, block = false;
    };
    void decide(Keys& keys);
    yb::PlayerCombat* playerInFight();
    yb::EnemyActions* nearestEnemy(const eng::Vec3& me, float& distance);
    bool weaponNearby(const eng::Vec3& me, bool enemyFar, eng::Vec3& goal);
    bool stepBack(Keys& keys, bool tooClose, float dx, const eng::Vec3& me, float now);
    void fight(Keys& keys, const yb::PlayerCombat& combat, const yb::EnemyActions& target, float dx, float now);
    void attack(float distance, bool targetDown);
    void walkAround(Keys& keys, const eng::Vec3& me, float now);
    void tapWhenReady(eng::KeyCode key, float now);
    void hold(eng::KeyCode key, bool on, bool& held);
    void apply(const Keys& keys);
    eng::ScriptedInput& input();

    eng::World& world_;
    // What the bot looks at every frame, found again only once gone or switched off.
    eng::Ref<yb::GameSceneController> scene_;
    eng::Ref<yb::PlayerCombat> combat_;
    eng::Ref<eng::CapsuleCollider> targetBody_;  // the body of the enemy last aimed at
    std::vector<yb::WeaponPickup*> pickups_;
    Keys held_;
    float nextPressAt_ = 0.0f;  // game seconds: the bot presses no faster than a quick thumb
    float blockUntil_ = 0.0f;
    int chainStep_ = 0;
    // Stepping back from an enemy too close to hit: since when, and from where.
    bool steppingBack_ = false;
    float stepBackSince_ = 0.0f;
    float stepBackFromX_ = 0.0f;
    // Walking toward a goal: since when, and from where (a walk that gets nowhere is blocked).
    bool walking_ = false;
    float walkSince_ = 0.0f;
    float walkFromX_ = 0.0f;
};

}  // namespace app
