#pragma once
// LevelClockDisplay: the HUD clock. It shows the time left in the level (the whole allowance
// before the count-down ends), refreshed when the shown second changes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace yb {

class LevelClockDisplay : public eng::Component {
public:
    eng::Ref<eng::Text> label;  // its own text when unset

    void start() override;
    void update() override;

private:
    int32_t shownSecond_ = -1;
};

}  // namespace yb
