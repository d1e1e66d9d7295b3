// The Animator's per-frame work: choosing a transition, moving the clip, delivering events.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// A frame that steps over more loops than this (a hitch on a very short clip) delivers the
// events of this many passes only.
constexpr int MaxLoopsPerStep = 16;
constexpr float MinClipLength = 1e-4f;  // seconds
}  // namespace

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameterIndex < 0 || c.parameterIndex >= static_cast<int>(params_.size())) return false;
        const Param& p = params_[static_cast<size_t>(c.parameterIndex)];
        bool holds = false;
        switch (p.type) {
        case AnimatorParameterType::Trigger:
        case AnimatorParameterType::Bool:
            holds = c.mode == ConditionMode::If ? p.b : c.mode == ConditionMode::IfNot ? !p.b : false;
            break;
        case AnimatorParameterType::Float:
            holds = c.mode == ConditionMode::Greater ? p.f > c.threshold : c.mode == ConditionMode::Less && p.f < c.threshold;
            break;
        case AnimatorParameterType::Int: {
            const float v = static_cast<float>(p.i);
            holds = (c.mode == ConditionMode::Greater && v > c.threshold) || (c.mode == ConditionMode::Less && v < c.threshold) ||
                    (c.mode == ConditionMode::Equals && p.i == static_cast<int>(std::lround(c.threshold))) ||
                    (c.mode == ConditionMode::NotEqual && p.i != static_cast<int>(std::lround(c.threshold)));
            break;
        }
        }
        if (!holds) return false;
    }
    return true;
}

// In a looping state an exit time below 1 comes round once per loop: it counts in the
// advance that crossed it. Otherwise it holds from the moment it is reached.
bool Animator::exitTimeReached(const AnimatorTransition& t, const AnimatorState& s) const {
    const float length = std::max(s.length, MinClipLength);
    const float now = stateTime_ / length;
    if (!s.loop || t.exitTime >= 1.0f) return now >= t.exitTime;
    const float before = previousTime_ / length;
    return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
}

bool Animator::transitionHolds(const AnimatorTransition& t, const AnimatorState& s) const {
    return conditionsHold(t) && (!t.hasExitTime || exitTimeReached(t, s));
}

bool Animator::anyTriggerSet() const {
    for (const Param& p : params_)
        if (p.type == AnimatorParameterType::Trigger && p.b) return true;
    return false;
}

// The first transition that holds: any-state ones before the current state's. Once a frame
// has found none, later frames with the same parameters and state try the exit-time ones only.
const AnimatorTransition* Animator::pickTransition() {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    const bool exitTimesOnly = idleKnown_ && idleParams_ == paramsVersion_ && idleSerial_ == stateSerial_;
    const auto anyStateHolds = [&](const AnimatorTransition& t) {
        if (t.destinationIndex < 0 || (t.destinationIndex == state_ && !t.canTransitionToSelf)) return false;
        return transitionHolds(t, s);
    };
    const auto& any = controller_->anyStateTransitions;
    if (exitTimesOnly) {
        for (size_t i : controller_->anyStateExitTimed)
            if (anyStateHolds(any[i])) return &any[i];
    } else {
        // Most of them wait for a trigger, and most frames have none set.
        const bool triggerSet = anyTriggerSet();
        for (const AnimatorTransition& t : any)
            if ((triggerSet || !t.needsTrigger) && anyStateHolds(t)) return &t;
    }
    for (const AnimatorTransition& t : s.transitions) {
        if (t.destinationIndex < 0 || (exitTimesOnly && !t.hasExitTime)) continue;
        if (transitionHolds(t, s)) return &t;
    }
    idleKnown_ = true;
    idleParams_ = paramsVersion_;
    idleSerial_ = stateSerial_;
    return nullptr;
}

// Taking a transition uses up the triggers it tested.
void Animator::take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameterIndex < 0 || c.parameterIndex >= static_cast<int>(params_.size())) continue;
        Param& p = params_[static_cast<size_t>(c.parameterIndex)];
        if (p.type == AnimatorParameterType::Trigger && p.b) {
            p.b = false;
            touchParams();
        }
    }
    enter(t.destinationIndex, t.offset);
}

void Animator::advance(float dt) {
    if (!controller_ || state_ < 0 || dt <= 0.0f) return;
    if (const AnimatorTransition* t = pickTransition()) take(*t);
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    const float from = stateTime_;
    previousTime_ = from;
    stateTime_ = from + std::max(0.0f, dt * speed * s.speed);
    const bool inclusive = freshState_;
    freshState_ = false;
    fireEvents(from, stateTime_, inclusive);
}

// Each event whose clip time lies in the played span fires once per pass over it; a handler
// that changes the state, or turns the animator off, ends the delivery.
void Animator::fireEvents(float from, float to, bool inclusiveFrom) {
    const size_t stateIndex = static_cast<size_t>(state_);
    const AnimatorState& s = controller_->states[stateIndex];
    if (s.events.empty()) return;
    const uint32_t serial = stateSerial_;
    const float length = std::max(s.length, MinClipLength);
    auto inSpan = [&](float t) { return (inclusiveFrom ? t >= from : t > from) && t <= to; };
    auto deliver = [&](size_t e) {
        gameObject().sendMessage(eventNames_[stateIndex][e], s.events[e].argument);
        return serial == stateSerial_ && !isDestroying() && isActiveAndEnabled();
    };
    if (!s.loop) {
        for (size_t e = 0; e < s.events.size(); ++e)
            if (inSpan(s.events[e].time) && !deliver(e)) return;
        return;
    }
    const int firstLoop = static_cast<int>(std::floor(from / length));
    const int lastLoop = std::min(static_cast<int>(std::floor(to / length)), firstLoop + MaxLoopsPerStep - 1);
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (size_t e = 0; e < s.events.size(); ++e) {
            const float local = std::fmod(std::max(0.0f, s.events[e].time), length);
            if (inSpan(local + static_cast<float>(loop) * length) && !deliver(e)) return;
        }
    }
}

void Animator::onEnable() { AnimatorSystem::of(world()).add(*this); }

void Animator::onDisable() {
    if (auto* system = world().findState<AnimatorSystem>()) system->remove(*this);
}

}  // namespace eng
