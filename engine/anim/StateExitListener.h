#pragma once
// StateExitListener: a component of an animated object that wants to hear when the Animator
// leaves a state flagged notifyOnExit (inherit it next to eng::Component).
#include <string>

namespace eng {

class Animator;

class StateExitListener {
public:
    virtual ~StateExitListener() = default;
    // Called after the Animator has entered the next state.
    virtual void onStateExit(Animator& animator, const std::string& stateName) = 0;
};

}  // namespace eng
