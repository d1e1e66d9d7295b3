#pragma once
// One run of the desktop client: owns the window and the front end's parts, and drives the
// World frame by frame (events, tick, drawing, swap), pacing real-time runs to the target
// frame rate.
#include <memory>
#include <string>

#include "Desktop.h"
#include "FrameStats.h"
#include "WindowPlacement.h"

namespace app {

class GlWindow;
class ShapeRenderer;
class SdlInput;
class UiPainter;

class DesktopClient {
public:
    DesktopClient(eng::World& world, const DesktopOptions& options);
    ~DesktopClient();
    DesktopClient(const DesktopClient&) = delete;
    DesktopClient& operator=(const DesktopClient&) = delete;

    // Opens the window and the renderers; false (with the reason in `error`) when impossible.
    bool open(std::string& error);
    int run();

private:
    void openSound();
    void pumpEvents();
    void windowResized();
    void followSettings();
    void rememberWindowSize();
    // The window's input, while the Input state still uses it (the bot may replace it).
    SdlInput* liveInput() const;
    void drawFrame(struct FrameReport* report = nullptr);
    bool saveScreenshot(const std::string& path);
    void pace(double frameStartSeconds) const;

    eng::World& world_;
    DesktopOptions options_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<ShapeRenderer> shapes_;
    std::unique_ptr<UiPainter> ui_;
    SdlInput* input_ = nullptr;  // owned by the World's Input state
    FrameStats stats_;      // whole frames: events, the World's tick, drawing, swap
    FrameStats drawStats_;  // drawing and swap alone
    bool closed_ = false;
    bool soundInstalled_ = false;
    uint32_t settingsSeen_ = 0;  // DesktopSettings revision last applied
    WindowSize windowed_;        // the window's size when last not full screen
};

}  // namespace app
