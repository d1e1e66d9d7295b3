#pragma once
// The window's input for the engine: keyboard, game controllers through SDL's controller
// mapping (buttons in the classic pad numbering, left stick and d-pad on the pad axes), and
// the mouse as both pointer and a finger, so on-screen sticks and buttons work by mouse, and
// its wheel.
// Events are kept as they arrive and handed to the Input state at its next sampling, in order,
// so a key pressed and released within one frame still counts as pressed.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace app {

class SdlInput : public eng::InputBackend {
public:
    // Positions are scaled from the window's points to its drawable pixels; without a window
    // they are taken as pixels of the Input state's screen.
    explicit SdlInput(SDL_Window* window);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Keeps an event for the next sampling when it is input; false otherwise.
    bool take(const SDL_Event& e);
    void poll(eng::Input& input) override;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        eng::Vec2 stick{0.0f};
        int dpadX = 0, dpadY = 0;
    };

    void apply(eng::Input& input, const SDL_Event& e);
    void key(eng::Input& input, eng::KeyCode k, bool down);
    void releaseAll(eng::Input& input);
    void padButton(eng::Input& input, const SDL_ControllerButtonEvent& b);
    void padAxis(eng::Input& input, const SDL_ControllerAxisEvent& a);
    void feedStick(eng::Input& input, const Pad& pad);
    void addPad(int deviceIndex);
    void removePad(eng::Input& input, SDL_JoystickID id);
    Pad* findPad(SDL_JoystickID id);
    int fingerSlot(SDL_FingerID finger, bool create);
    eng::Vec2 windowToPixels(const eng::Input& input, int x, int y) const;
    eng::Vec2 normalizedToPixels(const eng::Input& input, float x, float y) const;
    void drawableSize(const eng::Input& input, int& width, int& height) const;

    SDL_Window* window_;
    std::vector<SDL_Event> pending_;
    std::vector<eng::KeyCode> held_;
    std::vector<Pad> pads_;
    struct Finger {
        SDL_FingerID id = 0;
        bool used = false;
    };
    std::vector<Finger> fingers_;  // slot i reaches the game as finger i + 1; finger 0 is the mouse
    bool mouseTouching_ = false;
};

}  // namespace app
