#pragma once
// LoadingBar: the progress bar of the fight's "Loading" screen, driven by the scene controller.
#include "engine/core/Component.h"

namespace yb {

class LoadingBar : public eng::Component {
public:
    // Fill from 0 to 1.
    void setAmount(float value);
    float amount() const { return amount_; }

private:
    float amount_ = 0.0f;
};

}  // namespace yb
