#pragma once
// RateUsScreen: the rate-us prompt. Its panels slide in when it opens; it offers the game's
// store page, the maker's other games and three promoted games, and closes on "no" or the
// back key (Escape, a pad's B), which it answers alone while it is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace yb {

class RateUsScreen : public eng::Component {
public:
    static constexpr const char* Question = "DID YOU LIKE OUR GAME, RATE US !!!";
    static constexpr float CloseDelaySeconds = 0.13f;

    eng::Ref<eng::RectTransform> top, bottom, hotGames;
    eng::Ref<eng::GameObject> textDesc;
    eng::Ref<eng::Text> desc;
    eng::Vec2 defaultTopPos{0.0f}, defaultBottomPos{0.0f}, defaultHotGamesPos{0.0f};

    void YesPressed();
    void NoPressed();
    void ExitClicked(const std::string& action);
    void MoreGamesPressed();
    void RateUsPressed();
    void Game1Pressed();
    void Game2Pressed();
    void Game3Pressed();
    void playEntryAnimation();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    void openLink(const std::string& url);
    bool closing_ = false;
};

}  // namespace yb
