#pragma once
// TimeScaleOnEnable: freezes the game while the screen that carries it is shown; whoever
// closes the screen restores the time scale.
#include "engine/core/Component.h"

namespace yb {

class TimeScaleOnEnable : public eng::Component {
public:
    void onEnable() override;
};

}  // namespace yb
