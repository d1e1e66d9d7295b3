#pragma once
// The game's window: SDL video with an OpenGL 3.3 core context, double-buffered, with depth
// and stencil (the renderer's ground shadows use the stencil).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace app {

class GlWindow {
public:
    // Opens the window; on failure returns null and says why in `error`.
    static std::unique_ptr<GlWindow> open(const std::string& title, int width, int height, bool vsync,
                                          std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    // Size of the drawable area in pixels (refreshed by refreshSize after a resize).
    int width() const { return width_; }
    int height() const { return height_; }
    void refreshSize();
    void swap();
    // The back buffer as tightly packed RGB rows, top row first (for PNG files).
    std::vector<uint8_t> readPixels() const;

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace app
