#pragma once
// AnimatorController: a fighter's animation state machine as data (what an engine's editor
// would author): parameters, states with their clip length, speed, loop flag and clip events,
// and transitions on triggers, bools, floats and ints, with or without exit time. One
// controller is shared by every Animator that plays it; prepare() resolves names to indices
// once, and an Animator calls it when the controller is assigned.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Calls.h"

namespace eng {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int hash = 0;  // Animator::stringToHash(name), filled by prepare()
};

// A call by name on the animated object when the clip reaches `time` seconds.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    CallArg argument;   // None, Int, Float or String
};

enum class ConditionMode : uint8_t {
    If,        // trigger set, or bool true
    IfNot,     // bool false
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equal to threshold
    NotEqual,  // int different from threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1;  // filled by prepare()
};

// All conditions must hold (none: only the exit time decides). With hasExitTime the state
// must also have reached `exitTime` (normalised; in a looping state, at each loop). A
// transition switches at once: the destination starts at normalised time `offset`.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float offset = 0.0f;
    // Any-state transitions only: may restart the state it leads to. Leave it on for
    // trigger transitions (a second hit replays the hit); turn it off for bool ones, which
    // would otherwise restart the state every frame.
    bool canTransitionToSelf = true;
    int destinationIndex = -1;  // filled by prepare()
    bool needsTrigger = false;  // filled by prepare(): a condition asks for a trigger to be set

    AnimatorTransition& when(std::string parameter, ConditionMode mode = ConditionMode::If, float threshold = 0.0f);
    AnimatorTransition& afterExitTime(float normalisedTime);
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // clip length in seconds at speed 1
    float speed = 1.0f;
    bool loop = false;
    // When the state is left, components of the animated object implementing
    // StateExitListener hear about it (attack states end in "Ready" this way).
    bool notifyOnExit = false;
    std::vector<AnimationEvent> events;  // kept sorted by time by prepare()
    std::vector<AnimatorTransition> transitions;
    int hash = 0;  // Animator::stringToHash(name), filled by prepare()

    AnimatorState& event(float time, std::string functionName, CallArg argument = {});
    AnimatorTransition& transitionTo(std::string destination);
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's
    // The any-state transitions with an exit time, by index in order, filled by prepare(): a
    // frame whose parameters and state stand still tries only these (most are on triggers).
    std::vector<size_t> anyStateExitTimed;
    std::string defaultState;                             // "" : the first state

    AnimatorController& addTrigger(std::string n);
    AnimatorController& addBool(std::string n, bool value = false);
    AnimatorController& addFloat(std::string n, float value = 0.0f);
    AnimatorController& addInt(std::string n, int value = 0);
    // References stay valid only until the next state is added.
    AnimatorState& addState(std::string n, float length, bool loop = false);
    AnimatorTransition& addAnyStateTransition(std::string destination);

    int stateIndex(std::string_view n) const;
    int stateIndexByHash(int hash) const;
    int parameterIndex(std::string_view n) const;
    int defaultStateIndex() const;

    // Resolves names to indices and sorts events; returns false and names the first
    // unknown state or parameter in `problem` when the data is inconsistent.
    bool prepare(std::string* problem = nullptr);
    bool prepared() const { return prepared_; }

private:
    bool prepared_ = false;
};

}  // namespace eng
