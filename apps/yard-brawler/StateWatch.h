#pragma once
// StateWatch: the campaign sweep's check that the fight never freezes. After every frame it
// notes how long the player and each enemy have stayed in a timed state (an attack, a block, a
// reaction, a knock-down, standing up); a state kept longer than its clip or its rule's wait,
// plus a little slack, is reported as a line naming the fighter, the state and the time.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/fighting/units/UNITSTATE.h"

namespace yb {
class EnemyAI;
class GameSceneController;
class PlayerCombat;
class UnitState;
}  // namespace yb

namespace app {

class StateWatch {
public:
    explicit StateWatch(eng::World& world) : world_(world) {}
    void observe();
    // One line per fighter and state that overstayed, in the order seen.
    const std::vector<std::string>& violations() const { return violations_; }

private:
    // One fighter's current state, since when, and the moment of its last blow given or taken
    // (a fresh blow starts the state's time again).
    struct Seen {
        const void* who = nullptr;
        yb::UNITSTATE state = yb::UNITSTATE::IDLE;
        float since = 0.0f;
        float lastBlow = 0.0f;
        bool reported = false;
    };
    // The limit the state just overstayed, or a negative number while it keeps inside it.
    template <class Limit>
    float overstayed(Seen& seen, yb::UNITSTATE state, float lastBlow, Limit limitOf);
    void report(const std::string& who, yb::UNITSTATE state, float limit);
    void observePlayer(const yb::GameSceneController& scene);
    void observeEnemies();
    static float enemyLimit(const yb::EnemyAI& enemy, yb::UNITSTATE state);
    static float playerLimit(const yb::PlayerCombat& player, yb::UNITSTATE state);
    Seen& seenOf(const void* who);

    eng::World& world_;
    // Looked for again only once gone (a new scene or a new player brings new ones).
    eng::Ref<yb::GameSceneController> scene_;
    eng::Ref<yb::PlayerCombat> combat_;
    eng::Ref<yb::UnitState> state_;
    std::vector<Seen> seen_;
    std::vector<std::string> violations_;
};

}  // namespace app
