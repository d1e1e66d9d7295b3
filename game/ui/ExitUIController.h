#pragma once
// ExitUIController: the exit confirmation. Its buttons slide in with the question, "Yes" quits
// the game, "No"/"Cancel" returns to the main menu; it also links to three other games.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace yb {

class ExitUIController : public eng::Component {
public:
    static constexpr const char* Question = "Are you sure, you want to quit !!";
    static constexpr float ButtonsY = 370.0f;  // canvas units, where the buttons come to rest
    static constexpr float SlideSeconds = 0.8f;
    static constexpr float CloseSeconds = 0.13f;

    eng::Ref<eng::RectTransform> bottomBtns, topBar, hotGames;
    eng::Ref<eng::Text> description;
    eng::Vec2 bottomDefaultPos{0.0f}, TopBarDefaultPos{0.0f}, hotGamesDefaultPos{0.0f};

    // "Cancel", "RateUs", "Game1".."Game3", "MoreGames"; every action ends with the click.
    void ExitClicked(const std::string& action);
    void YesPressed();
    void NoPressed();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
