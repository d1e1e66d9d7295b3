#pragma once
// LoadingGameUI: the start-up loading bar. It fills over screenTime seconds and then opens the
// main menu; "StartSplash" (sent when the splash video ends) restarts the time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace yb {

class LoadingGameUI : public eng::Component {
public:
    static constexpr float FrameTimeSmoothing = 0.1f;  // share of each new frame time taken in

    eng::Ref<eng::Image> loadingBar;  // filled picture, 0 to 1
    std::string screenName = "Loading";
    float screenTime = 10.0f;  // seconds
    float deltaTime = 0.0f;    // smoothed frame time
    float startTime = 0.0f;
    bool startLoading = false;

    void StartSplash();

    void start() override;
    void update() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    void setFill(float amount);
    float fill() const;
};

}  // namespace yb
