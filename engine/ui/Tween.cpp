/*
 * Forwards a tween handle's calls to its record in Tweens. Every call looks the record up by index
 * and version, so a default handle, or one whose tween has ended, changes nothing and reports zero
 * or false.
 */
#include "engine/ui/Tween.h"

#include <algorithm>

#include "engine/ui/Tweens.h"

namespace eng {

Tween& Tween::setEase(Ease e) {
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr) r->ease = e;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // Fixed once started, since elapsed time is measured from the end of the delay and a new one
    // would make the tween jump.
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr; r && !r->started) r->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setUnscaled(bool on) {
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr) r->unscaled = on;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr) {
        // Any negative count becomes -1, endless; 0 becomes one run.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr) r->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::setLink(const Object& owner) {
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr) {
        r->link = const_cast<Object*>(&owner);
        // Lets targetAlive tell a destroyed link from one that was never set.
        r->hasLink = true;
    }
    return *this;
}

Tween& Tween::setTarget(const Object& target) {
    // Other kinds cast target back to the type they animate, so it must not be replaced there.
    if (auto* r = owner_ ? owner_->get(index_, version_) : nullptr; r && r->kind == Tweens::Kind::Value) {
        r->target = const_cast<Object*>(&target);
        r->hasTarget = true;
    }
    return *this;
}

void Tween::kill(bool complete) {
    if (owner_ && owner_->get(index_, version_)) owner_->killRecord(index_, complete);
}

bool Tween::isActive() const { return owner_ && owner_->get(index_, version_); }

bool Tween::isPlaying() const {
    const auto* r = owner_ ? owner_->get(index_, version_) : nullptr;
    return r && r->started;
}

float Tween::duration() const {
    const auto* r = owner_ ? owner_->get(index_, version_) : nullptr;
    if (!r) return 0.0f;
    if (r->kind != Tweens::Kind::Sequence) return r->duration;
    const int loops = r->loops < 0 ? 1 : std::max(1, r->loops);
    // Three loops of a 2 s timeline after a 0.5 s delay span 6.5 s: (6.5 - 0.5) / 3 = 2.
    return (owner_->spanOf(index_) - r->delay) / static_cast<float>(loops);
}

}  // namespace eng
