#pragma once
// The game's window: SDL video with an OpenGL 3.3 core context, double-buffered, with depth
// and stencil (the renderer's ground shadows use the stencil).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "WindowPlacement.h"

struct SDL_Window;

namespace app {

class GlWindow {
public:
    // Opens the window at the remembered size fitted to the screen (or over the whole screen);
    // on failure returns null and says why in `error`.
    static std::unique_ptr<GlWindow> open(const std::string& title, WindowSize remembered, bool fullScreen, bool vsync,
                                          std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    // Size of the drawable area in pixels as the display server has it (refreshed by
    // refreshSize after a resize or a full-screen change).
    int width() const { return width_; }
    int height() const { return height_; }
    void refreshSize();
    bool fullScreen() const;
    // Going back to a window gives it `windowed` (its size before full screen) when valid, else
    // the size it would have opened at.
    void setFullScreen(bool on, WindowSize windowed = {});
    // The window's own size in screen units (not the drawable's pixels), when not full screen.
    WindowSize windowedSize() const;
    void swap();
    // The back buffer as tightly packed RGB rows, top row first (for PNG files).
    std::vector<uint8_t> readPixels() const;

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    WindowSize opened_;  // the windowed size chosen at opening
};

}  // namespace app
