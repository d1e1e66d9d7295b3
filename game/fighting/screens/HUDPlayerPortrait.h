#pragma once
// HUDPlayerPortrait: shows the chosen fighter's portrait in the fight HUD.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng { class Image; }

namespace yb {

class HUDPlayerPortrait : public eng::Component {
public:
    eng::Ref<eng::Image> playerPortrait;

    void start() override;
};

}  // namespace yb
