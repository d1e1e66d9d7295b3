#pragma once
// UnitState: the player's single state, shared by PlayerMovement and PlayerCombat.
#include "engine/core/Component.h"
#include "game/fighting/units/UNITSTATE.h"

namespace yb {

class UnitState final : public eng::Component {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;

    void SetState(UNITSTATE state) { currentState = state; }
};

}  // namespace yb
