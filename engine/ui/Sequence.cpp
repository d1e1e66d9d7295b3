/*
 * Adds tweens, pauses and callbacks to a sequence record held by Tweens. Each method checks the
 * handle's version first, so a call on a finished or killed sequence does nothing, then picks a
 * start time and hands the item over.
 */
#include "engine/ui/Sequence.h"

#include <algorithm>

#include "engine/ui/Tweens.h"

namespace eng {

Sequence& Sequence::append(Tween t) {
    if (owner_ && owner_->get(index_, version_)) owner_->addChild(index_, duration(), t, false);
    return *this;
}

Sequence& Sequence::join(Tween t) {
    // Two 0.5 s tweens appended in turn start at 0 and 0.5; one joined next starts at 0.5, beside
    // the second.
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr) owner_->addChild(index_, r->lastAppendAt, t, true);
    return *this;
}

Sequence& Sequence::insert(float atSeconds, Tween t) {
    if (owner_ && owner_->get(index_, version_)) owner_->addChild(index_, std::max(0.0f, atSeconds), t, true);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (owner_ && owner_->get(index_, version_)) {
        const float end = duration();
        owner_->addItem(index_, Tweens::Item{Tweens::ItemKind::Interval, end, std::max(0.0f, seconds), 0, {}});
    }
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (owner_ && owner_->get(index_, version_))
        owner_->addItem(index_, Tweens::Item{Tweens::ItemKind::Callback, duration(), 0.0f, 0, std::move(fn)});
    return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> fn) {
    if (owner_ && owner_->get(index_, version_))
        owner_->addItem(index_, Tweens::Item{Tweens::ItemKind::Callback, std::max(0.0f, atSeconds), 0.0f, 0, std::move(fn)});
    return *this;
}

}  // namespace eng
