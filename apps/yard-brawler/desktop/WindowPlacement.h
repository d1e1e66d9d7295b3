#pragma once
// The window's size when the game opens: the size the player left it at, else 1280x720, made
// to fit the part of the screen that windows may use.
namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool valid() const { return width > 0 && height > 0; }
};

inline constexpr WindowSize kDefaultWindow{1280, 720};
inline constexpr WindowSize kSmallestWindow{480, 270};

// A remembered size is cut to the usable area axis by axis; the default is scaled down as a
// whole, so it keeps its shape. Unknown usable areas leave the size as it is.
WindowSize initialWindowSize(WindowSize remembered, WindowSize usable);

}  // namespace app
