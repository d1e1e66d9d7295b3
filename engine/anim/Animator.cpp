/*
 * Keeps one animator's own parameter values and current state, while the controller, which
 * animators share, holds the definitions. setController copies the defaults, interns the event
 * names and enters the default state; from then on the setters change values and play jumps
 * between states. A setter that really changes a value raises paramsVersion_, and enter raises
 * stateSerial_. The per-frame code compares both counters with those of its last fruitless search
 * to tell whether plain conditions need testing again.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/StateExitListener.h"
#include "engine/core/World.h"

namespace eng {

namespace {
const std::string NoState;
constexpr float MinClipLength = 1e-4f;  // seconds
}  // namespace

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    eventNames_.clear();
    // With -1 here, enter sees no state being left and tells no listener. A null controller leaves
    // the animator like this, and advance then does nothing.
    state_ = -1;
    idleKnown_ = false;
    touchParams();
    if (!controller_) return;
    if (!controller_->prepared()) {
        std::string problem;
        // A failure is logged but playback goes on: transitions with an unresolved destination are
        // passed over, and an unresolved condition never holds.
        if (!controller_->prepare(&problem)) world().log().error("Animator on '" + gameObject().name() + "': " + problem);
    }
    // Keeps the controller's order, because a condition's parameterIndex is used directly as an
    // index into params_.
    for (const AnimatorParameter& p : controller_->parameters)
        params_.push_back({p.hash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    // eventNames_[s][e] pairs with states[s].events[e], so it is built after prepare has sorted
    // the events.
    eventNames_.resize(controller_->states.size());
    for (size_t s = 0; s < controller_->states.size(); ++s)
        for (const AnimationEvent& e : controller_->states[s].events)
            eventNames_[s].push_back(world().intern(e.functionName));
    const int first = controller_->defaultStateIndex();
    if (first >= 0) enter(first, 0.0f);
}

// ---- Parameters ------------------------------------------------------------------------------------
int Animator::findParameter(int hash) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

const Animator::Param* Animator::param(int hash, AnimatorParameterType type) const {
    const int i = findParameter(hash);
    // A parameter of another type counts as missing, so a getter then returns false or zero.
    if (i < 0 || params_[static_cast<size_t>(i)].type != type) return nullptr;
    return &params_[static_cast<size_t>(i)];
}

Animator::Param* Animator::param(int hash, AnimatorParameterType type, std::string_view name) {
    const int i = findParameter(hash);
    if (i >= 0 && params_[static_cast<size_t>(i)].type == type) return &params_[static_cast<size_t>(i)];
    if (!name.empty()) warnUnknown(hash, name);
    return nullptr;
}

void Animator::warnUnknown(int hash, std::string_view name) {
    if (!controller_) return;
    // warned_ is kept when the controller changes, so a hash is logged once in the animator's
    // life.
    for (int w : warned_)
        if (w == hash) return;
    warned_.push_back(hash);
    world().log().warning("Animator on '" + gameObject().name() + "': no parameter '" + std::string(name) +
                          "' of that type in controller '" + controller_->name + "'");
}

namespace {
// Writes a parameter's value, noting whether it changed.
template <class V>
bool write(V& slot, V value) {
    // An equal value reports no change, so a caller that sets the same bool each frame does not
    // force a full transition search.
    if (slot == value) return false;
    slot = value;
    return true;
}
}  // namespace

// A trigger stays set until a transition that tests it is taken or it is reset; setting it twice
// before that counts once.
void Animator::setTrigger(int id) {
    if (Param* p = param(id, AnimatorParameterType::Trigger); p && write(p->b, true)) touchParams();
}
void Animator::resetTrigger(int id) {
    if (Param* p = param(id, AnimatorParameterType::Trigger); p && write(p->b, false)) touchParams();
}
void Animator::setBool(int id, bool value) {
    if (Param* p = param(id, AnimatorParameterType::Bool); p && write(p->b, value)) touchParams();
}
void Animator::setFloat(int id, float value) {
    if (Param* p = param(id, AnimatorParameterType::Float); p && write(p->f, value)) touchParams();
}
void Animator::setInteger(int id, int value) {
    if (Param* p = param(id, AnimatorParameterType::Int); p && write(p->i, value)) touchParams();
}
bool Animator::getBool(int id) const {
    const Param* p = param(id, AnimatorParameterType::Bool);
    return p && p->b;
}
float Animator::getFloat(int id) const {
    const Param* p = param(id, AnimatorParameterType::Float);
    return p ? p->f : 0.0f;
}
int Animator::getInteger(int id) const {
    const Param* p = param(id, AnimatorParameterType::Int);
    return p ? p->i : 0;
}
bool Animator::isTriggerSet(int id) const {
    const Param* p = param(id, AnimatorParameterType::Trigger);
    return p && p->b;
}

void Animator::setTrigger(std::string_view name) {
    if (Param* p = param(stringToHash(name), AnimatorParameterType::Trigger, name); p && write(p->b, true)) touchParams();
}
void Animator::resetTrigger(std::string_view name) {
    if (Param* p = param(stringToHash(name), AnimatorParameterType::Trigger, name); p && write(p->b, false)) touchParams();
}
void Animator::setBool(std::string_view name, bool value) { setBool(stringToHash(name), value, name); }
void Animator::setFloat(std::string_view name, float value) { setFloat(stringToHash(name), value, name); }
void Animator::setBool(int id, bool value, std::string_view name) {
    if (Param* p = param(id, AnimatorParameterType::Bool, name); p && write(p->b, value)) touchParams();
}
void Animator::setFloat(int id, float value, std::string_view name) {
    if (Param* p = param(id, AnimatorParameterType::Float, name); p && write(p->f, value)) touchParams();
}
void Animator::setInteger(std::string_view name, int value) {
    if (Param* p = param(stringToHash(name), AnimatorParameterType::Int, name); p && write(p->i, value)) touchParams();
}

// ---- States ----------------------------------------------------------------------------------------
bool Animator::play(std::string_view stateName, float normalizedTime) {
    if (!controller_) return false;
    const int i = controller_->stateIndex(stateName);
    if (i < 0) return false;
    // Takes no account of transitions or conditions and leaves set triggers as they are; naming
    // the current state restarts it.
    enter(i, normalizedTime);
    return true;
}

bool Animator::play(int stateHash, float normalizedTime) {
    if (!controller_) return false;
    const int i = controller_->stateIndexByHash(stateHash);
    if (i < 0) return false;
    enter(i, normalizedTime);
    return true;
}

const std::string& Animator::currentStateName() const {
    return state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : NoState;
}

int Animator::currentStateHash() const {
    return state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].hash : 0;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0.0f;
    // In a looping 0.5 s clip, 1.25 s gives 2.5, the middle of the third pass. MinClipLength keeps
    // a zero length from dividing by zero.
    return stateTime_ / std::max(controller_->states[static_cast<size_t>(state_)].length, MinClipLength);
}

// Switches at once; listeners of a flagged state hear of its end once the next one runs.
void Animator::enter(int stateIndex, float normalizedTime) {
    const int left = state_;
    const AnimatorState& s = controller_->states[static_cast<size_t>(stateIndex)];
    state_ = stateIndex;
    // Both times start equal, so an exit time behind the entry point is not taken as just crossed.
    // Entering a 2 s clip at 0.25 sets both to 0.5 s; a negative start becomes 0.
    stateTime_ = previousTime_ = std::max(0.0f, normalizedTime) * std::max(s.length, MinClipLength);
    freshState_ = true;
    // Goes up even when a state re-enters itself, which lets fireEvents notice that a handler
    // restarted the clip.
    ++stateSerial_;
    if (left < 0 || !controller_->states[static_cast<size_t>(left)].notifyOnExit) return;
    const std::string& leftName = controller_->states[static_cast<size_t>(left)].name;
    const auto& comps = gameObject().components();
    // Runs last, so a listener that queries the animator finds the new state. The loop goes by
    // index and holds no iterator across the call.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->isDestroying()) continue;
        if (auto* listener = dynamic_cast<StateExitListener*>(c)) listener->onStateExit(*this, leftName);
    }
}

}  // namespace eng
