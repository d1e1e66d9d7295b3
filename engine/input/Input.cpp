/*
 * Turns raw key, pad and touch reports into per-frame input state that game code can query. Once a
 * frame the world calls frameStart, which clears the last frame's edges, lets the backend push new
 * events through the feed methods, classifies the touches and then eases the key-driven axis
 * values. Named axes and buttons are a layer over the same key and pad arrays, addressed by ids
 * that are positions in their vectors. Events fed before frameStart lose their edges there, so a
 * backend should report from inside poll.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/ScriptedInput.h"

namespace eng {

// The world keeps a raw pointer to this object until the destructor removes it, so the world must
// outlive the Input.
Input::Input(World& world) : world_(world) {
    defineDefaults();
    world_.addSystem(this);
}

Input::~Input() { world_.removeSystem(this); }

// The axes and buttons a desktop engine ships with, plus the two pad axes the fight reads.
void Input::defineDefaults() {
    AxisSettings horizontal{"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D,
                            PadAxis::LeftX};
    AxisSettings vertical{"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W, PadAxis::LeftY};
    AxisSettings padX{"Joypad Left-Right"};
    padX.padAxis = PadAxis::LeftX;
    AxisSettings padY{"Joypad Up-Down"};
    padY.padAxis = PadAxis::LeftY;
    for (const AxisSettings* s : {&horizontal, &vertical, &padX, &padY}) defineAxis(*s);

    // Jump and Submit share JoystickButton0, so one press of it reports both in the same frame.
    defineButton({"Jump", KeyCode::Space, KeyCode::JoystickButton0});
    defineButton({"Submit", KeyCode::Return, KeyCode::JoystickButton0});
    defineButton({"Cancel", KeyCode::Escape, KeyCode::JoystickButton1});
    defineButton({"Fire1", KeyCode::LeftControl, KeyCode::Mouse0});
}

void Input::setBackend(std::unique_ptr<InputBackend> backend) { backend_ = std::move(backend); }

// Casting a null backend also yields null, so this works with no backend set. A backend of another
// type is destroyed and replaced, and the returned reference lasts only until the backend is next
// changed.
ScriptedInput& Input::scripted() {
    if (auto* s = dynamic_cast<ScriptedInput*>(backend_.get())) return *s;
    backend_ = std::make_unique<ScriptedInput>();
    return static_cast<ScriptedInput&>(*backend_);
}

void Input::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screenWidth_ = width;
    screenHeight_ = height;
}

// ---- The frame -------------------------------------------------------------------------------------
void Input::frameStart() {
    // Masking with Held drops the edge and Taken bits but keeps keys that are still down. Only
    // keys listed in edged_ are visited, and this must precede poll, which records the new edges.
    for (int n = 0; n < edgedCount_; ++n) keys_[edged_[static_cast<size_t>(n)]] &= Held;
    edgedCount_ = 0;
    anyDown_ = false;
    scrollDelta_ = Vec2(0.0f);
    beginTouchFrame();
    if (backend_) backend_->poll(*this);
    endTouchFrame();

    // Unscaled time keeps the axes responding at the same rate when game time is slowed or
    // stopped.
    const float dt = world_.time().unscaledDeltaTime();
    for (AxisState& a : axes_) {
        const float target = keyTarget(a.settings);
        if (target == 0.0f) {
            a.value = math::moveTowards(a.value, 0.0f, a.settings.gravity * dt);
            continue;
        }
        // With snap, reversing direction starts from zero: at -0.4 with target 1, sensitivity 3
        // and a step of 0.02 s, the value becomes 0 and then 0.06, not -0.34.
        if (a.settings.snap && a.value * target < 0.0f) a.value = 0.0f;
        a.value = math::moveTowards(a.value, target, a.settings.sensitivity * dt);
    }
}

// ---- Keys ------------------------------------------------------------------------------------------
bool Input::takeKeyDown(KeyCode k) {
    const int i = static_cast<int>(k);
    if (i <= 0 || i >= KeyCodeCount) return false;
    uint8_t& f = keys_[static_cast<size_t>(i)];
    if (!(f & WentDown) || (f & Taken)) return false;
    f |= Taken;  // cleared with the edge flags next frame
    return true;
}

void Input::feedKey(KeyCode k, bool down) {
    const int i = static_cast<int>(k);
    if (i <= 0 || i >= KeyCodeCount) return;
    uint8_t& f = keys_[static_cast<size_t>(i)];
    // Repeated reports of the same state stop here, which keeps heldCount_ balanced and prevents
    // key repeat from making new presses.
    if (down == static_cast<bool>(f & Held)) return;
    // A key enters the list on its first edge of the frame only. One tapped within a single frame
    // carries both WentDown and WentUp but is listed once.
    if (!(f & (WentDown | WentUp))) edged_[static_cast<size_t>(edgedCount_++)] = static_cast<uint16_t>(i);
    if (down) {
        f |= Held | WentDown;
        ++heldCount_;
        anyDown_ = true;
    } else {
        f = static_cast<uint8_t>((f & ~Held) | WentUp);
        --heldCount_;
    }
}

void Input::feedPadAxis(PadAxis a, float value) {
    if (a >= PadAxis::Count) return;
    pad_[static_cast<size_t>(a)] = math::clamp(value, -1.0f, 1.0f);
}

float Input::padAxis(PadAxis a) const { return a < PadAxis::Count ? pad_[static_cast<size_t>(a)] : 0.0f; }

// ---- Axes and buttons ------------------------------------------------------------------------------
Input::AxisId Input::axisId(std::string_view name) const {
    for (size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i].settings.name == name) return static_cast<AxisId>(i);
    return -1;
}

// Redefining a name keeps its id, so ids held by callers stay valid, but the eased value restarts
// at zero.
Input::AxisId Input::defineAxis(const AxisSettings& settings) {
    AxisId id = axisId(settings.name);
    if (id >= 0) {
        axes_[static_cast<size_t>(id)] = {settings, 0.0f};
        return id;
    }
    axes_.push_back({settings, 0.0f});
    return static_cast<AxisId>(axes_.size() - 1);
}

// Opposite keys held together cancel to 0, so the eased axis then falls back at its gravity rate.
float Input::keyTarget(const AxisSettings& s) const {
    const bool neg = getKey(s.negative) || getKey(s.altNegative);
    const bool pos = getKey(s.positive) || getKey(s.altPositive);
    return static_cast<float>(pos) - static_cast<float>(neg);
}

float Input::padPart(const AxisSettings& s) const {
    if (s.padAxis >= PadAxis::Count) return 0.0f;
    const float v = pad_[static_cast<size_t>(s.padAxis)];
    // Values past the dead zone are not rescaled: with a zone of 0.2, an input of 0.19 gives 0 and
    // 0.2 gives 0.2.
    if (std::fabs(v) < s.padDeadZone) return 0.0f;
    return s.invertPad ? -v : v;
}

// Picks the larger magnitude rather than summing, so keys and stick together stay within range; on
// a tie the first argument, the keys, wins.
static float stronger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

float Input::getAxis(AxisId id) const {
    if (id < 0 || id >= static_cast<AxisId>(axes_.size())) return 0.0f;
    const AxisState& a = axes_[static_cast<size_t>(id)];
    return stronger(a.value, padPart(a.settings));
}

// Skips the easing, so keys give exactly -1, 0 or 1, while the pad part stays analog.
float Input::getAxisRaw(AxisId id) const {
    if (id < 0 || id >= static_cast<AxisId>(axes_.size())) return 0.0f;
    const AxisSettings& s = axes_[static_cast<size_t>(id)].settings;
    return stronger(keyTarget(s), padPart(s));
}

Input::ButtonId Input::buttonId(std::string_view name) const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].name == name) return static_cast<ButtonId>(i);
    return -1;
}

Input::ButtonId Input::defineButton(const ButtonSettings& settings) {
    ButtonId id = buttonId(settings.name);
    if (id >= 0) {
        buttons_[static_cast<size_t>(id)] = settings;
        return id;
    }
    buttons_.push_back(settings);
    return static_cast<ButtonId>(buttons_.size() - 1);
}

bool Input::getButton(ButtonId id) const {
    if (id < 0 || id >= static_cast<ButtonId>(buttons_.size())) return false;
    const ButtonSettings& b = buttons_[static_cast<size_t>(id)];
    return getKey(b.key) || getKey(b.altKey);
}

bool Input::getButtonDown(ButtonId id) const {
    if (id < 0 || id >= static_cast<ButtonId>(buttons_.size())) return false;
    const ButtonSettings& b = buttons_[static_cast<size_t>(id)];
    return getKeyDown(b.key) || getKeyDown(b.altKey);
}

bool Input::getButtonUp(ButtonId id) const {
    if (id < 0 || id >= static_cast<ButtonId>(buttons_.size())) return false;
    const ButtonSettings& b = buttons_[static_cast<size_t>(id)];
    // Releasing one key while the other still holds the button down is not a release.
    return (getKeyUp(b.key) || getKeyUp(b.altKey)) && !getButton(id);
}

// ---- Touches ---------------------------------------------------------------------------------------
// Fingers that ended last frame leave; the others start the frame stationary and are
// classified again once the backend has reported their movement.
void Input::beginTouchFrame() {
    int kept = 0;
    for (int i = 0; i < touchCount_; ++i) {
        TouchSlot s = touches_[static_cast<size_t>(i)];
        const TouchPhase p = s.touch.phase;
        // A touch is dropped only after its end has been visible for a frame. Survivors are packed
        // towards the front in order; kept never passes i, so no unread slot is overwritten.
        if ((p == TouchPhase::Ended || p == TouchPhase::Canceled) && !s.endPending) continue;
        s.previous = s.touch.position;
        s.beganThisFrame = false;
        s.touch.phase = s.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        s.endPending = false;
        touches_[static_cast<size_t>(kept++)] = s;
    }
    touchCount_ = kept;
}

void Input::endTouchFrame() {
    for (int i = 0; i < touchCount_; ++i) {
        TouchSlot& s = touches_[static_cast<size_t>(i)];
        if (s.beganThisFrame) {
            s.touch.deltaPosition = Vec2(0.0f);
            continue;
        }
        s.touch.deltaPosition = s.touch.position - s.previous;
        const bool moved = s.touch.deltaPosition != Vec2(0.0f);
        // Only stationary touches become Moved, so a finger lifted at a new position stays Ended
        // yet still reports its last delta.
        if (s.touch.phase == TouchPhase::Stationary && moved) s.touch.phase = TouchPhase::Moved;
    }
}

Input::TouchSlot* Input::findTouch(int fingerId) {
    for (int i = 0; i < touchCount_; ++i) {
        TouchSlot& s = touches_[static_cast<size_t>(i)];
        const TouchPhase p = s.touch.phase;
        // An ended touch no longer matches, so the same finger can come down again in a new slot
        // while the old one is still being reported.
        const bool gone = (p == TouchPhase::Ended || p == TouchPhase::Canceled) && !s.endPending;
        if (s.touch.fingerId == fingerId && !gone) return &s;
    }
    return nullptr;
}

void Input::feedTouchDown(int fingerId, Vec2 pixels) {
    // A finger refused because the slots are full has no entry, so its later moves and lift are
    // ignored too.
    if (findTouch(fingerId) || touchCount_ >= MaxTouches) return;
    TouchSlot& s = touches_[static_cast<size_t>(touchCount_++)];
    // Packing leaves old data behind in freed slots, so the slot is reset before use.
    s = {};
    s.touch.fingerId = fingerId;
    s.touch.position = pixels;
    s.touch.phase = TouchPhase::Began;
    s.previous = pixels;
    s.beganThisFrame = true;
}

void Input::feedTouchMove(int fingerId, Vec2 pixels) {
    if (TouchSlot* s = findTouch(fingerId)) s->touch.position = pixels;
}

void Input::feedTouchUp(int fingerId, Vec2 pixels) {
    TouchSlot* s = findTouch(fingerId);
    if (!s) return;
    s->touch.position = pixels;
    // A tap that starts and ends between two polls would otherwise hide its Began phase. It shows
    // Began this frame, and beginTouchFrame turns it into Ended for the next.
    if (s->beganThisFrame) s->endPending = true;
    else s->touch.phase = TouchPhase::Ended;
}

void Input::feedTouchCancel(int fingerId) {
    TouchSlot* s = findTouch(fingerId);
    if (!s) return;
    s->touch.phase = TouchPhase::Canceled;
    // Left set, this flag would make beginTouchFrame keep the cancelled touch and report it as
    // Ended.
    s->endPending = false;
    s->beganThisFrame = false;
}

}  // namespace eng
