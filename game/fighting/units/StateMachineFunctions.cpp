/*
 * Sends "Ready" on any reported state exit while NotifyAnimatorOnFinish is set, whatever the
 * state.
 */
#include "game/fighting/units/StateMachineFunctions.h"

#include "engine/core/GameObject.h"

namespace yb {

void StateMachineFunctions::onStateExit(eng::Animator&, const std::string&) {
    if (NotifyAnimatorOnFinish) gameObject().sendMessage("Ready");
}

}  // namespace yb
