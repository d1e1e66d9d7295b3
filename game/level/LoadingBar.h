#pragma once
// LoadingBar: the progress bar of the fight's "Loading" screen, driven by the scene controller.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace yb {

class LoadingBar : public eng::Component {
public:
    eng::Ref<eng::Image> bar;  // filled picture

    // Fill from 0 to 1; the last value set is kept even when the picture is missing.
    void setAmount(float value);
    float amount() const { return amount_; }

private:
    float amount_ = 0.0f;
};

}  // namespace yb
