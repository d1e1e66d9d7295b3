/*
 * Owns the window, renderers, input and sound of a desktop session and runs its frame loop. open()
 * must succeed before run(). In a frame, events and changed settings are handled first, then the
 * UI script acts, the World ticks, and the result is drawn, swapped and paced. Full-screen
 * switches go through the game's settings, whose revision number tells the loop when to apply
 * them. The last windowed size is tracked on the side, to return to from full screen and to store
 * at the end.
 */
#include "DesktopClient.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "GlWindow.h"
#include "FrameReport.h"
#include "PngFile.h"
#include "SdlAudio.h"
#include "SdlInput.h"
#include "ShapeRenderer.h"
#include "../UiScript.h"
#include "UiPainter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/Input.h"
#include "game/core/DesktopSettings.h"

namespace app {

namespace {

constexpr int kDefaultFrameRate = 60;       // frames per second when the game sets none
constexpr float kLongestRealFrame = 0.25f;  // seconds: a stall (window drag, debugger) counts as this much

// F11, or Alt with Enter, switches between the window and the whole screen.
bool isFullScreenToggle(const SDL_Keysym& k) {
    return k.sym == SDLK_F11 || (k.sym == SDLK_RETURN && (k.mod & KMOD_ALT));
}

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

DesktopClient::DesktopClient(eng::World& world, const DesktopOptions& options) : world_(world), options_(options) {}

// Also runs after a failed open(), when some members are still null. The renderers go before the
// window because their GL objects need its context.
DesktopClient::~DesktopClient() {
    if (window_) rememberWindowSize();
    // The sound device closes while SDL is still up; the World goes on with a silent backend.
    if (soundInstalled_) eng::AudioSystem::of(world_).setBackend(std::make_unique<eng::RecordingAudioBackend>());
    ui_.reset();
    shapes_.reset();
    window_.reset();
}

bool DesktopClient::open(std::string& error) {
    const bool realTime = options_.fixedStep <= 0.0f;
    using Settings = yb::DesktopSettings;
    const WindowSize remembered{Settings::windowWidth(world_), Settings::windowHeight(world_)};
    window_ = GlWindow::open(world_.app().productName, remembered, Settings::fullScreen(world_), realTime, error);
    if (!window_) return false;
    // Noting the revision now keeps the first followSettings() from applying again what the window
    // was just opened with.
    settingsSeen_ = Settings::revision(world_);
    // Opened in full screen, windowed_ stays unset until the window first leaves it.
    if (!window_->fullScreen()) windowed_ = window_->windowedSize();
    shapes_ = std::make_unique<ShapeRenderer>();
    if (!shapes_->init(error)) return false;
    ui_ = std::make_unique<UiPainter>();
    std::string warning;
    if (!ui_->init(error, warning)) return false;
    if (!warning.empty()) world_.log().warning(warning);
    // With the bot at the controls the window's keys and mouse stay out of the game.
    if (!options_.autoplay) {
        auto input = std::make_unique<SdlInput>(window_->sdl());
        // Ownership moves to the Input system, so only a plain pointer is kept here; liveInput()
        // checks it before use.
        input_ = input.get();
        eng::Input::of(world_).setBackend(std::move(input));
    }
    // Gives the Input system the real window size before the first tick.
    windowResized();
    openSound();
    return true;
}

// A missing sound device is logged and not treated as a failure. soundInstalled_ then stays false,
// and the destructor leaves the audio backend alone.
void DesktopClient::openSound() {
    std::string why;
    auto audio = SdlAudio::open(why);
    if (!audio) {
        world_.log().warning("the game runs without sound (" + why + ")");
        return;
    }
    eng::AudioSystem::of(world_).setBackend(std::move(audio));
    soundInstalled_ = true;
}

int DesktopClient::run() {
    double last = nowSeconds();
    while (!closed_) {
        const double frameStart = nowSeconds();
        pumpEvents();
        followSettings();
        // A fixed step ignores the clock, which makes runs repeatable. In real time a stall of 2
        // seconds advances the game by only 0.25.
        float dt = options_.fixedStep > 0.0f ? options_.fixedStep
                                             : std::min(static_cast<float>(frameStart - last), kLongestRealFrame);
        last = frameStart;
        if (options_.uiScript) {
            const auto shot = [this](const std::string& path) { return saveScreenshot(path); };
            // The script acts before the tick. Once it is no longer running, its exit code ends
            // the session at once, without the timing summary.
            if (options_.uiScript->step(world_, shot) != UiScript::Status::Running) return options_.uiScript->exitCode();
        }
        world_.tick(dt);
        if (world_.app().quitRequested()) {
            // If the game quits while a script is running, the script judges whether that was
            // expected; anything but Passed counts as failure.
            if (options_.uiScript) return options_.uiScript->onQuit() == UiScript::Status::Passed ? 0 : UiScript::FailedExitCode;
            break;
        }

        const double drawStart = nowSeconds();
        const bool done = options_.seconds && world_.time().time() >= *options_.seconds;
        // saveScreenshot() draws the frame itself, so the last frame is drawn one way or the
        // other, not twice. It has to come before the swap, after which the back buffer's content
        // is undefined.
        if (done && options_.screenshot) {
            if (!saveScreenshot(*options_.screenshot)) return 1;
        } else {
            drawFrame();
        }
        window_->swap();
        // Taken after the swap but before pace(), so the statistics include waiting for the
        // display and leave out the sleep.
        const double frameEnd = nowSeconds();
        stats_.add((frameEnd - frameStart) * 1000.0);
        drawStats_.add((frameEnd - drawStart) * 1000.0);
        if (done) break;
        pace(frameStart);
    }
    std::fprintf(stderr, "%s (drawing alone: median %.2f ms, 99th percentile %.2f ms)\n", stats_.summary().c_str(),
                 drawStats_.quantile(0.5), drawStats_.quantile(0.99));
    return 0;
}

void DesktopClient::pumpEvents() {
    SDL_Event e;
    // Null when the bot plays or another backend has taken over; window events and the full-screen
    // keys are handled all the same.
    SdlInput* input = liveInput();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) windowResized();
        // Key repeats are ignored, or holding the key would flip the mode back and forth. This
        // only changes the setting; followSettings() applies it later in the same frame.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && isFullScreenToggle(e.key.keysym))
            yb::DesktopSettings::setFullScreen(world_, !window_->fullScreen());
        if (input) input->take(e);
    }
}

// The full-screen setting may change from a menu as well as from the keys.
void DesktopClient::followSettings() {
    const uint32_t revision = yb::DesktopSettings::revision(world_);
    if (revision == settingsSeen_) return;
    settingsSeen_ = revision;
    window_->setFullScreen(yb::DesktopSettings::fullScreen(world_), windowed_);
    windowResized();
}

void DesktopClient::rememberWindowSize() {
    // A session spent wholly in full screen has no valid windowed size, and the stored one is then
    // kept.
    if (windowed_.valid()) yb::DesktopSettings::setWindowSize(world_, windowed_.width, windowed_.height);
}

void DesktopClient::windowResized() {
    // The size must be refreshed before it is read below. In full screen windowed_ is left alone,
    // so that it still holds the size to go back to.
    window_->refreshSize();
    if (!window_->fullScreen()) windowed_ = window_->windowedSize();
    eng::Input::of(world_).setScreenSize(window_->width(), window_->height());
}

SdlInput* DesktopClient::liveInput() const {
    // Compares addresses without touching the object: if the backend was replaced, input_ may
    // point to one that no longer exists.
    if (!input_ || eng::Input::of(world_).backend() != input_) return nullptr;
    return input_;
}

// The scene is left out under a screen that hides it.
void DesktopClient::drawFrame(FrameReport* report) {
    // Must come first: whether the UI covers the window, and the veil the scene is drawn with, are
    // known only once the UI has been prepared. Its own drawing comes last, on top of the scene.
    ui_->prepare(world_, window_->width(), window_->height(), report);
    if (!ui_->coversWindow()) shapes_->draw(world_, window_->width(), window_->height(), ui_->sceneVeil(), report);
    ui_->draw();
}

// Draws the frame noting what it shows, then saves the picture and, beside it (FILE.json),
// the report of what is where.
bool DesktopClient::saveScreenshot(const std::string& path) {
    FrameReport report;
    report.width = window_->width();
    report.height = window_->height();
    report.gameTime = world_.time().time();
    report.scene = world_.scenes().activeScene().name;
    drawFrame(&report);
    // The pixels are read back right after drawing, and the report is written only if the picture
    // could be saved.
    if (!writePng(path, window_->width(), window_->height(), window_->readPixels())) {
        std::fprintf(stderr, "yard-brawler: cannot write the screenshot %s\n", path.c_str());
        return false;
    }
    std::ofstream(path + ".json") << report.toJson() << "\n";
    std::fprintf(stderr, "screenshot saved: %s (%dx%d, game time %.2f s)\n", path.c_str(), window_->width(),
                 window_->height(), static_cast<double>(world_.time().time()));
    return true;
}

// Real-time runs wait out the rest of the frame when the swap did not (no vertical sync).
void DesktopClient::pace(double frameStartSeconds) const {
    if (options_.fixedStep > 0.0f) return;
    const int rate = world_.app().targetFrameRate > 0 ? world_.app().targetFrameRate : kDefaultFrameRate;
    // At 60 frames per second a frame lasts 16.67 ms; with 10 ms used, 6.67 remain and the delay
    // is cut to 6 whole milliseconds. A remainder of 1 ms or less is not waited for.
    const double remaining = 1.0 / rate - (nowSeconds() - frameStartSeconds);
    if (remaining > 0.001) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

}  // namespace app
