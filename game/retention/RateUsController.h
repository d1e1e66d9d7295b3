#pragma once
// RateUsController: decides when the rate-us prompt opens over the main menu: on the 4th
// showing of the menu in a run, then the 5th after that, the 6th after that, and so on.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace yb {

class RateUsController : public eng::Component {
public:
    static constexpr const char* PromptTemplate = "RateUsScreen";

    int32_t showAfter = 3;
    int32_t triggerCount = 0;
    bool isReadyToShow = false;
    std::function<void(int)> rewardedVideoCB;

    static bool& isCreated(eng::World& world);

    // Called by the main menu each time it is shown; answers the prompt when it opened.
    eng::GameObject* showWindow(eng::GameObject* parent);

    void awake() override;
};

}  // namespace yb
