/*
 * Chains decorative passes: OnFinished schedules PlayTween by its bound name after the delay, and
 * disabling the component cancels that pending call.
 */
#include "game/level/GlowMoveSelf.h"

#include "engine/core/Transform.h"

namespace yb {

void GlowMoveSelf::registerCalls() {
    bind("PlayTween", &GlowMoveSelf::PlayTween);
    bind("OnFinished", &GlowMoveSelf::OnFinished);
}

void GlowMoveSelf::awake() { startPos = transform().localPosition(); }

void GlowMoveSelf::OnFinished() { invoke("PlayTween", delay); }

void GlowMoveSelf::onDisable() { cancelInvoke("PlayTween"); }

}  // namespace yb
