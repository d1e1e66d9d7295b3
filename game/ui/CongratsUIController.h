#pragma once
// CongratsUIController: the reward window ("CongratsScreen") that shows an amount just paid.
// Its bars slide in when it opens; OK closes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace yb {

class CongratsUIController : public eng::Component {
public:
    static constexpr float SlideSeconds = 0.8f;
    static constexpr float BottomBarY = 30.0f;  // canvas units, where the bottom bar comes to rest

    eng::Ref<eng::RectTransform> root;
    eng::Ref<eng::RectTransform> congratsBar;
    eng::Ref<eng::RectTransform> bottomBar;
    eng::Vec2 rootPos{0.0f}, congratsBarPos{0.0f}, bottomBarPos{0.0f};
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> desc;
    eng::Ref<eng::Text> reward;

    void OK();
    void SetData(const std::string& tit, const std::string& des);

    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
