#pragma once
// GameOverUIHandler: the "GameOver" screen. Besides replay and menu (BaseUI) it offers a
// continue for a watched rewarded video; every loss can be continued this way.
#include "game/level/BaseUI.h"

namespace yb {

class GameOverUIHandler : public BaseUI {
public:
    static constexpr const char* NoVideoText = "Video Not Available !!!";

    void WatchVideo();
    // The video was watched (the network code is not needed): the fight goes on.
    void OnFinished(int type);

protected:
    void registerCalls() override;
};

}  // namespace yb
