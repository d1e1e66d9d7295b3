#pragma once
// HealthSystem: a fighter's hit points. Every change is announced on the class-level event
// onHealthChange (percentage 0..1, unit), which the health bars listen to; reaching zero sends
// the message "Death" to the fighter's other components.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/fighting/scene/FightEvent.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb {

using OnHealthChange = FightEvent<float, eng::GameObject*>;

class HealthSystem final : public eng::Component {
public:
    static constexpr int32_t DefaultHp = 20;

    int32_t MaxHp = DefaultHp;
    int32_t CurrentHp = DefaultHp;  // within 0..MaxHp after every operation
    bool invulnerable = false;      // damage is skipped, the change is still announced

    // The class-level event, shared by every health system of the World.
    static OnHealthChange& onHealthChange(eng::World& world);

    void SubstractHealth(int32_t damage);
    void AddHealth(int32_t amount);
    // Announces the current percentage and the owner object, if anyone listens.
    void SendUpdateEvent();
    bool isDead() const { return CurrentHp == 0; }
    // CurrentHp / MaxHp as a fraction 0..1 (0 for a fighter without points at all).
    float percentage() const;

    void start() override;  // the first announcement, so bars show the initial value
};

}  // namespace yb
