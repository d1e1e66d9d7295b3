#pragma once
// Tween: a handle to one running tween of the Tweens facility. Setters chain and do nothing
// once the tween has finished or was killed:
//   Tweens::of(world).anchorPos(*rect, {0, 240}, 0.8f).setEase(Ease::Linear).onComplete([this] { ... });
#include <cstdint>
#include <functional>

#include "engine/ui/Easing.h"

namespace eng {

class Object;
class Tweens;

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value again
    Yoyo,     // every other loop runs backwards
};

class Tween {
public:
    Tween() = default;

    // Default ease: OutQuad. Ignored by punch tweens.
    Tween& setEase(Ease e);
    // Seconds before the tween starts; the start value is read when it starts.
    Tween& setDelay(float seconds);
    // Runs on real time, so a time scale of 0 does not stop it.
    Tween& setUnscaled(bool on = true);
    // Number of runs (-1: forever). A sequence loops by restarting.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& onComplete(std::function<void()> fn);
    // Killed (without completion) when this object is destroyed; for tweens whose callbacks
    // reach a component other than the tweened one.
    Tween& setLink(const Object& owner);
    // Kill-by-target identity of a tween of a plain value.
    Tween& setTarget(const Object& target);

    // Stops it; with complete, first jumps to the end and runs the completion callback.
    void kill(bool complete = false);
    void complete() { kill(true); }
    bool isActive() const;
    // Has it begun (its delay passed)?
    bool isPlaying() const;
    float duration() const;  // one loop, seconds, without the delay
    explicit operator bool() const { return isActive(); }

protected:
    friend class Tweens;
    Tween(Tweens* owner, uint32_t index, uint32_t version) : owner_(owner), index_(index), version_(version) {}
    Tweens* owner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t version_ = 0;
};

}  // namespace eng
