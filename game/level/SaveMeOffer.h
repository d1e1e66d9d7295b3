#pragma once
// SaveMeOffer: the "GameOver" screen's way into the save-me panel. It opens the panel and,
// when the panel closes because the player paid or watched a video, lets the fight go on just
// as a continue from the screen itself does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class RetryUIController;
class GameOverUIHandler;

class SaveMeOffer : public eng::Component {
public:
    eng::Ref<RetryUIController> panel;
    eng::Ref<GameOverUIHandler> gameOver;

    void OpenSaveMe();
    void update() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    bool open_ = false;
};

}  // namespace yb
