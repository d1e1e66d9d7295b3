#pragma once
// GameOverSummary: the headline of the "GameOver" screen, which tells a knock-out from a level
// that ran out of time, with one of the level's own failure lines beneath.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace yb {

class GameOverSummary : public eng::Component {
public:
    static constexpr const char* KnockedOutTitle = "KNOCKED OUT";
    static constexpr const char* TimeUpTitle = "TIME UP";
    static constexpr const char* DefaultLine = "Get up and try again.";

    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> line;

    void onEnable() override;
};

}  // namespace yb
