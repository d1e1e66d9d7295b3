#pragma once
// Sequence: tweens, pauses and callbacks on one timeline. append places after everything so
// far, join starts with the last appended item, insert at a fixed time. Tweens added to a
// sequence are driven by it (their own delay counts inside it). Events that fall in the same
// frame run in timeline order.
#include <functional>

#include "engine/ui/Tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& append(Tween t);
    Sequence& join(Tween t);
    Sequence& insert(float atSeconds, Tween t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atSeconds, std::function<void()> fn);

    Sequence& setDelay(float seconds) { Tween::setDelay(seconds); return *this; }
    Sequence& setUnscaled(bool on = true) { Tween::setUnscaled(on); return *this; }
    Sequence& setLoops(int loops) { Tween::setLoops(loops, LoopType::Restart); return *this; }
    Sequence& onComplete(std::function<void()> fn) { Tween::onComplete(std::move(fn)); return *this; }
    Sequence& setLink(const Object& owner) { Tween::setLink(owner); return *this; }

private:
    friend class Tweens;
    Sequence(Tweens* owner, uint32_t index, uint32_t version) : Tween(owner, index, version) {}
};

}  // namespace eng
