/*
 * Turns calls made by code into a queue of commands that poll() replays into Input once per frame.
 * Two records are updated at the call instead of at the replay: the keys held by press() and the
 * last position of each live finger. A tap spans two polls, its release passing from releaseNext_
 * to releasing_ in between.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

// Repeated presses are all queued, but the key enters held_ once.
void ScriptedInput::press(KeyCode k) {
    queue_.push_back({Op::Key, static_cast<int>(k), true});
    if (std::find(held_.begin(), held_.end(), k) == held_.end()) held_.push_back(k);
}

void ScriptedInput::release(KeyCode k) {
    queue_.push_back({Op::Key, static_cast<int>(k), false});
    std::erase(held_, k);
}

// The key stays out of held_, which lets poll() tell a tap from a lasting press.
void ScriptedInput::tap(KeyCode k) {
    queue_.push_back({Op::Key, static_cast<int>(k), true});
    releaseNext_.push_back(k);
}

void ScriptedInput::releaseAll() {
    queue_.push_back({Op::ReleaseAll});
    held_.clear();
}

void ScriptedInput::setPadAxis(PadAxis a, float value) {
    queue_.push_back({Op::Pad, static_cast<int>(a), false, value});
}

void ScriptedInput::setStick(Vec2 xy) {
    setPadAxis(PadAxis::LeftX, xy.x);
    setPadAxis(PadAxis::LeftY, xy.y);
}

void ScriptedInput::pointerTo(Vec2 pixels) { queue_.push_back({Op::Pointer, 0, false, 0.0f, pixels}); }
void ScriptedInput::scroll(Vec2 notches) { queue_.push_back({Op::Scroll, 0, false, 0.0f, notches}); }
void ScriptedInput::mouseDown(int button) { press(mouseButton(button)); }
void ScriptedInput::mouseUp(int button) { release(mouseButton(button)); }

// A finger that is not down gives (0, 0).
Vec2 ScriptedInput::lastTouchPos(int fingerId) const {
    for (const auto& [id, pos] : touchPos_)
        if (id == fingerId) return pos;
    return Vec2(0.0f);
}

// Dropping the old entry first keeps one position per finger, even if it begins twice without an
// end.
void ScriptedInput::touchBegin(int fingerId, Vec2 pixels) {
    queue_.push_back({Op::TouchDown, fingerId, true, 0.0f, pixels});
    std::erase_if(touchPos_, [&](const auto& t) { return t.first == fingerId; });
    touchPos_.emplace_back(fingerId, pixels);
}

void ScriptedInput::touchMove(int fingerId, Vec2 pixels) {
    queue_.push_back({Op::TouchMove, fingerId, true, 0.0f, pixels});
    for (auto& t : touchPos_)
        if (t.first == fingerId) t.second = pixels;
}

void ScriptedInput::touchEnd(int fingerId) {
    // The position is looked up before the entry is erased, since the caller gives none.
    queue_.push_back({Op::TouchUp, fingerId, false, 0.0f, lastTouchPos(fingerId)});
    std::erase_if(touchPos_, [&](const auto& t) { return t.first == fingerId; });
}

void ScriptedInput::touchCancel(int fingerId) {
    queue_.push_back({Op::TouchCancel, fingerId});
    std::erase_if(touchPos_, [&](const auto& t) { return t.first == fingerId; });
}

// Taps from the previous frame lift first, then this frame's commands apply in order. The
// queues swap with scratch vectors so that steady play allocates nothing.
void ScriptedInput::poll(Input& input) {
    // A tapped key that press() has since taken over is not lifted. held_ already counts presses
    // still waiting in the queue, so a tap followed by a press in the next frame stays down
    // without a gap.
    for (KeyCode k : releasing_)
        if (std::find(held_.begin(), held_.end(), k) == held_.end()) input.feedKey(k, false);
    releasing_.clear();

    // applying_ was left empty by the last poll, so queue_ starts empty for the next frame's
    // commands.
    applying_.swap(queue_);
    for (const Command& c : applying_) {
        switch (c.op) {
        case Op::Key: input.feedKey(static_cast<KeyCode>(c.a), c.down); break;
        case Op::Pad: input.feedPadAxis(static_cast<PadAxis>(c.a), c.value); break;
        case Op::Pointer: input.feedMousePosition(c.pos); break;
        case Op::Scroll: input.feedMouseScroll(c.pos); break;
        case Op::TouchDown: input.feedTouchDown(c.a, c.pos); break;
        case Op::TouchMove: input.feedTouchMove(c.a, c.pos); break;
        case Op::TouchUp: input.feedTouchUp(c.a, c.pos); break;
        case Op::TouchCancel: input.feedTouchCancel(c.a); break;
        case Op::ReleaseAll:
            // Starts at 1 because 0 is None; mouse and pad buttons are codes too, so they lift as
            // well.
            for (int k = 1; k < KeyCodeCount; ++k) input.feedKey(static_cast<KeyCode>(k), false);
            break;
        }
    }
    applying_.clear();
    // Must come after the lifting above, or a tap would go up before it went down. releasing_ is
    // empty by now, so releaseNext_ ends up empty.
    releasing_.swap(releaseNext_);
}

}  // namespace eng
