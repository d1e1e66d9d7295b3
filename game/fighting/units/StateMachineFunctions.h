#pragma once
// StateMachineFunctions: on an animated object; when the animator leaves a state flagged to
// notify on exit, it sends "Ready" to the object, so attack animations end in Ready even
// without a clip event.
#include "engine/anim/StateExitListener.h"
#include "engine/core/Component.h"

namespace yb {

class StateMachineFunctions : public eng::Component, public eng::StateExitListener {
public:
    bool NotifyAnimatorOnFinish = true;

    void onStateExit(eng::Animator& animator, const std::string& stateName) override;
};

}  // namespace yb
