#pragma once
// Input: the keys, game pad, pointer and touches of the current frame, as World state
// (Input::of(world)). It is an engine system: at the start of every frame it asks its backend
// what happened and derives the one-frame "down" and "up" flags, the smoothed axes and the
// touch phases. Systems that read input in their own frameStart must be added after it:
// calling Input::of(world) in their constructor does that.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

class ScriptedInput;

// A named axis ("Horizontal", "Vertical", ...) fed by a pair of keys, a second pair, and a
// game-pad axis. Keys ramp at `sensitivity` units per second of real time (so menus work
// while the game is paused) towards their target and fall back at `gravity`; with `snap` a reversal starts from zero. The pad value is used as is
// once outside the dead zone. The stronger of keys and pad wins.
struct AxisSettings {
    std::string name;
    KeyCode negative = KeyCode::None;
    KeyCode positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    PadAxis padAxis = PadAxis::Count;  // Count: no pad axis
    bool invertPad = false;
    float gravity = 3.0f;       // units per second
    float sensitivity = 3.0f;   // units per second
    float padDeadZone = 0.19f;
    bool snap = true;
};

// A named button ("Jump", "Submit", ...): held while either key is held.
struct ButtonSettings {
    std::string name;
    KeyCode key = KeyCode::None;
    KeyCode altKey = KeyCode::None;
};

class Input : public System {
public:
    using AxisId = int;    // -1: no such axis
    using ButtonId = int;  // -1: no such button
    static constexpr int MaxTouches = 10;
    static constexpr int DefaultScreenWidth = 1280;   // pixels
    static constexpr int DefaultScreenHeight = 720;   // pixels

    explicit Input(World& world);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input& of(World& world) { return world.state<Input>(); }

    // --- Backend --------------------------------------------------------------------------------
    void setBackend(std::unique_ptr<InputBackend> backend);
    InputBackend* backend() const { return backend_.get(); }
    // The scripted backend, installed in place of any other on first use.
    ScriptedInput& scripted();

    // --- Keys (true for exactly the frame in which the key went down / up) ----------------------
    bool getKey(KeyCode k) const { return flags(k) & Held; }
    bool getKeyDown(KeyCode k) const { return flags(k) & WentDown; }
    bool getKeyUp(KeyCode k) const { return flags(k) & WentUp; }
    // A press that leads somewhere (the back key): true once per press, for the first reader
    // of the frame that takes it, so one press never makes two moves.
    bool takeKeyDown(KeyCode k);
    bool anyKey() const { return heldCount_ > 0; }
    bool anyKeyDown() const { return anyDown_; }

    // --- Axes and buttons: resolve the name once, then read by id --------------------------------
    AxisId axisId(std::string_view name) const;
    float getAxis(AxisId id) const;
    float getAxisRaw(AxisId id) const;
    float getAxis(std::string_view name) const { return getAxis(axisId(name)); }
    float getAxisRaw(std::string_view name) const { return getAxisRaw(axisId(name)); }
    // Adds an axis, or replaces the one with the same name.
    AxisId defineAxis(const AxisSettings& settings);

    ButtonId buttonId(std::string_view name) const;
    bool getButton(ButtonId id) const;
    bool getButtonDown(ButtonId id) const;
    bool getButtonUp(ButtonId id) const;
    bool getButton(std::string_view name) const { return getButton(buttonId(name)); }
    bool getButtonDown(std::string_view name) const { return getButtonDown(buttonId(name)); }
    bool getButtonUp(std::string_view name) const { return getButtonUp(buttonId(name)); }
    ButtonId defineButton(const ButtonSettings& settings);

    float padAxis(PadAxis a) const;

    // --- Pointer and touches (pixels, origin bottom-left, y up) ----------------------------------
    Vec2 mousePosition() const { return mousePosition_; }
    bool getMouseButton(int button) const { return getKey(mouseButton(button)); }
    bool getMouseButtonDown(int button) const { return getKeyDown(mouseButton(button)); }
    bool getMouseButtonUp(int button) const { return getKeyUp(mouseButton(button)); }
    // Wheel notches turned this frame: y positive away from the player, x positive to the right.
    Vec2 mouseScrollDelta() const { return scrollDelta_; }
    int touchCount() const { return touchCount_; }
    // The i-th finger on the screen this frame, 0 <= i < touchCount(), in order of arrival
    // (a default touch outside that range).
    const Touch& getTouch(int i) const {
        return i >= 0 && i < touchCount_ ? touches_[static_cast<size_t>(i)].touch : noTouch_;
    }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    // --- Feed: what a backend calls from poll() ---------------------------------------------------
    void feedKey(KeyCode k, bool down);
    void feedPadAxis(PadAxis a, float value);
    void feedMousePosition(Vec2 pixels) { mousePosition_ = pixels; }
    void feedMouseScroll(Vec2 notches) { scrollDelta_ += notches; }
    void feedTouchDown(int fingerId, Vec2 pixels);
    void feedTouchMove(int fingerId, Vec2 pixels);
    void feedTouchUp(int fingerId, Vec2 pixels);
    void feedTouchCancel(int fingerId);

    void frameStart() override;

private:
    enum : uint8_t { Held = 1, WentDown = 2, WentUp = 4, Taken = 8 };
    struct AxisState {
        AxisSettings settings;
        float value = 0.0f;  // smoothed key part
    };
    struct TouchSlot {
        Touch touch;
        Vec2 previous{0.0f};
        bool beganThisFrame = false;
        bool endPending = false;  // lifted in the frame it began: Ended is reported next frame
    };

    // Inline: the fight asks for a few dozen keys every frame.
    uint8_t flags(KeyCode k) const {
        const int i = static_cast<int>(k);
        return (i > 0 && i < KeyCodeCount) ? keys_[static_cast<size_t>(i)] : uint8_t{0};
    }
    float keyTarget(const AxisSettings& s) const;
    float padPart(const AxisSettings& s) const;
    void beginTouchFrame();
    void endTouchFrame();
    TouchSlot* findTouch(int fingerId);
    void defineDefaults();

    World& world_;
    std::unique_ptr<InputBackend> backend_;
    std::array<uint8_t, KeyCodeCount> keys_{};
    // The keys pressed or released this frame, whose edge flags the next frame clears.
    std::array<uint16_t, KeyCodeCount> edged_{};
    int edgedCount_ = 0;
    int heldCount_ = 0;
    bool anyDown_ = false;
    std::array<float, static_cast<size_t>(PadAxis::Count)> pad_{};
    std::vector<AxisState> axes_;
    std::vector<ButtonSettings> buttons_;
    Vec2 mousePosition_{0.0f};
    Vec2 scrollDelta_{0.0f};
    std::array<TouchSlot, MaxTouches> touches_{};
    int touchCount_ = 0;
    Touch noTouch_{};
    int screenWidth_ = DefaultScreenWidth;
    int screenHeight_ = DefaultScreenHeight;
};

}  // namespace eng
