#pragma once
// AnimatedText: the floating toast line ("Video Not Available !!!", "Not Enough cash"). It rises
// from where it was placed and is gone 0.8 s later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace yb {

class AnimatedText : public eng::Component {
public:
    static constexpr float LifeSeconds = 0.8f;
    static constexpr float RiseUnits = 80.0f;  // canvas units over RiseSeconds
    static constexpr float RiseSeconds = 1.0f;

    eng::Ref<eng::Text> desc;

    void onEnable() override;
};

}  // namespace yb
