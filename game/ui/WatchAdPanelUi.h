#pragma once
// WatchAdPanelUi: the main menu's offer of a rewarded video for cash. Cancel or the back key
// closes it.
#include "engine/core/Component.h"

namespace yb {

class WatchAdPanelUi : public eng::Component {
public:
    void Cancel();
    void update() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
