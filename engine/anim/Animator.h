#pragma once
// Animator: plays an AnimatorController on its object. Parameters are set by name or, better,
// by id (Animator::stringToHash once, then the id overloads). After each frame's updates the
// animator advances in scaled game time (a time scale of 0 freezes it): it takes at most one
// transition, moves the clip time, and delivers the clip events it passed, each once per
// pass, as calls by name on its object. Root motion stays zero: our clips move nothing.
// Switching the animator or its object off keeps its state and parameters (a blinking body
// goes on where it was).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

// A parameter's name with its id (the name's FNV-1a hash), worked out where it is written: at
// compile time for a constant, so that a call made every frame hashes nothing.
struct AnimatorParam {
    std::string_view name;
    int id;
    static constexpr int hash(std::string_view text) {
        uint32_t h = 2166136261u;
        for (char c : text) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }
    constexpr AnimatorParam(std::string_view n) : name(n), id(hash(n)) {}
    constexpr AnimatorParam(const char* n) : AnimatorParam(std::string_view(n)) {}
};

class Animator final : public Component {
public:
    float speed = 1.0f;
    bool useUnscaledTime = false;  // for menus that animate while the game is paused
    bool applyRootMotion = false;

    // The same name always gives the same id, in every World.
    static constexpr int stringToHash(std::string_view name) { return AnimatorParam::hash(name); }

    // Starts the controller's default state with parameters at their defaults.
    void setController(std::shared_ptr<AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // --- Parameters (unknown names are ignored, with one log line per name) --------------------
    void setTrigger(int id);
    void resetTrigger(int id);
    void setBool(int id, bool value);
    void setFloat(int id, float value);
    void setInteger(int id, int value);
    bool getBool(int id) const;
    float getFloat(int id) const;
    int getInteger(int id) const;
    bool isTriggerSet(int id) const;
    bool hasParameter(int id) const { return findParameter(id) >= 0; }

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    // By id, with the name for the log line when the controller lacks it.
    void setBool(int id, bool value, std::string_view name);
    void setFloat(int id, float value, std::string_view name);
    bool getBool(std::string_view name) const { return getBool(stringToHash(name)); }
    float getFloat(std::string_view name) const { return getFloat(stringToHash(name)); }
    int getInteger(std::string_view name) const { return getInteger(stringToHash(name)); }

    // --- States ------------------------------------------------------------------------------------
    // Jumps to a state at once (normalised time given); false for an unknown state.
    bool play(std::string_view stateName, float normalizedTime = 0.0f);
    bool play(int stateHash, float normalizedTime = 0.0f);
    const std::string& currentStateName() const;
    int currentStateHash() const;
    // Time in the current state as a fraction of its clip (1 = one pass; grows past 1).
    float normalizedTime() const;
    float stateTime() const { return stateTime_; }  // seconds of clip played in this state
    bool isInState(std::string_view stateName) const { return isInState(stringToHash(stateName)); }
    bool isInState(int stateHash) const { return currentStateHash() == stateHash; }
    Vec3 deltaPosition() const { return Vec3(0.0f); }

    // One step of `dt` seconds (the AnimatorSystem calls it after each frame's updates).
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Param {
        int hash;
        AnimatorParameterType type;
        float f;
        int i;
        bool b;
    };

    int findParameter(int hash) const;
    Param* param(int hash, AnimatorParameterType type, std::string_view name = {});
    const Param* param(int hash, AnimatorParameterType type) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool anyTriggerSet() const;
    bool exitTimeReached(const AnimatorTransition& t, const AnimatorState& s) const;
    const AnimatorTransition* pickTransition();
    bool transitionHolds(const AnimatorTransition& t, const AnimatorState& s) const;
    void touchParams() { ++paramsVersion_; }
    void take(const AnimatorTransition& t);
    void enter(int stateIndex, float normalizedTime);
    void fireEvents(float from, float to, bool inclusiveFrom);
    void warnUnknown(int hash, std::string_view name);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<std::vector<NameId>> eventNames_;  // per state, per event: interned call names
    std::vector<int> warned_;
    int state_ = -1;
    float stateTime_ = 0.0f;
    float previousTime_ = 0.0f;  // clip time before the last advance
    bool freshState_ = true;     // events at the entry time still due
    uint32_t stateSerial_ = 0;   // changes whenever the state does (events may change it)
    // Transitions on conditions alone cannot start to hold while neither the parameters nor the
    // state change: after a frame that took none, only exit-time ones are tried again.
    uint32_t paramsVersion_ = 0;  // goes up whenever a parameter's value changes
    uint32_t idleParams_ = 0;
    uint32_t idleSerial_ = 0;
    bool idleKnown_ = false;
};

}  // namespace eng
