/*
 * Builds a state machine from chained calls, then turns its names into indices. The add methods
 * append and return a reference for further setup; prepare then resolves destinations and
 * parameters, hashes names and sorts events for the playback code. Adding a parameter, state or
 * any-state transition marks the controller unprepared, but conditions, events and a state's own
 * transitions do not, so they must be in place before prepare runs.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace eng {

AnimatorTransition& AnimatorTransition::when(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

// A normalised 0.9 in a 2 s clip means 1.8 s; conditions added with when must hold as well.
AnimatorTransition& AnimatorTransition::afterExitTime(float normalisedTime) {
    hasExitTime = true;
    exitTime = normalisedTime;
    return *this;
}

AnimatorState& AnimatorState::event(float time, std::string functionName, CallArg argument) {
    events.push_back({time, std::move(functionName), std::move(argument)});
    return *this;
}

// The order of calls is the order of priority, since the first transition that holds is taken. The
// reference lasts until the next transitionTo on this state.
AnimatorTransition& AnimatorState::transitionTo(std::string destination) {
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorController& AnimatorController::addTrigger(std::string n) {
    parameters.push_back({std::move(n), AnimatorParameterType::Trigger});
    prepared_ = false;
    return *this;
}

AnimatorController& AnimatorController::addBool(std::string n, bool value) {
    parameters.push_back({std::move(n), AnimatorParameterType::Bool, 0.0f, 0, value});
    prepared_ = false;
    return *this;
}

AnimatorController& AnimatorController::addFloat(std::string n, float value) {
    parameters.push_back({std::move(n), AnimatorParameterType::Float, value});
    prepared_ = false;
    return *this;
}

AnimatorController& AnimatorController::addInt(std::string n, int value) {
    parameters.push_back({std::move(n), AnimatorParameterType::Int, 0.0f, value});
    prepared_ = false;
    return *this;
}

AnimatorState& AnimatorController::addState(std::string n, float length, bool loop) {
    states.emplace_back();
    AnimatorState& s = states.back();
    s.name = std::move(n);
    s.length = length;
    s.loop = loop;
    prepared_ = false;
    return s;
}

AnimatorTransition& AnimatorController::addAnyStateTransition(std::string destination) {
    anyStateTransitions.emplace_back();
    anyStateTransitions.back().destination = std::move(destination);
    prepared_ = false;
    return anyStateTransitions.back();
}

int AnimatorController::stateIndex(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// State hashes are 0 until prepare fills them, so a lookup by hash needs it to have run.
int AnimatorController::stateIndexByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

// Gives -1 when there are no states; an unknown default name falls back to the first state.
int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    const int i = defaultState.empty() ? 0 : stateIndex(defaultState);
    return i < 0 ? 0 : i;
}

bool AnimatorController::prepare(std::string* problem) {
    bool ok = true;
    auto fail = [&](std::string what) {
        // Keeps the first problem but lets the work go on, so the remaining names are still
        // resolved.
        if (ok && problem) *problem = std::move(what);
        ok = false;
    };
    for (AnimatorParameter& p : parameters) p.hash = Animator::stringToHash(p.name);
    auto resolve = [&](AnimatorTransition& t) {
        t.destinationIndex = stateIndex(t.destination);
        if (t.destinationIndex < 0) fail("unknown state '" + t.destination + "' in controller '" + name + "'");
        t.needsTrigger = false;
        for (AnimatorCondition& c : t.conditions) {
            c.parameterIndex = parameterIndex(c.parameter);
            if (c.parameterIndex < 0) {
                fail("unknown parameter '" + c.parameter + "' in controller '" + name + "'");
                continue;
            }
            const bool trigger = parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger;
            // An IfNot on a trigger does not count: it holds while the trigger is unset, and
            // pickTransition skips needsTrigger transitions when no trigger is set.
            if (trigger && c.mode == ConditionMode::If) t.needsTrigger = true;
        }
    };
    for (AnimatorState& s : states) {
        s.hash = Animator::stringToHash(s.name);
        // Stable, so events at the same time keep the order they were added in.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        for (AnimatorTransition& t : s.transitions) resolve(t);
    }
    // Cleared first, so that preparing again lists no index twice.
    anyStateExitTimed.clear();
    for (size_t i = 0; i < anyStateTransitions.size(); ++i) {
        resolve(anyStateTransitions[i]);
        if (anyStateTransitions[i].hasExitTime) anyStateExitTimed.push_back(i);
    }
    if (!defaultState.empty() && stateIndex(defaultState) < 0)
        fail("unknown default state '" + defaultState + "' in controller '" + name + "'");
    // Set even after a failure, so the next animator neither repeats the work nor logs the problem
    // again.
    prepared_ = true;
    return ok;
}

}  // namespace eng
