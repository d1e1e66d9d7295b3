/*
 * Advances its animators once per frame and copes with their leaving while it does so. An
 * animator's event handlers can disable animators during the pass, so slots stay in place until it
 * ends.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace eng {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) { world_.addSystem(this); }

AnimatorSystem::~AnimatorSystem() { world_.removeSystem(this); }

void AnimatorSystem::add(Animator& a) {
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}

void AnimatorSystem::remove(Animator& a) {
    auto it = std::find(animators_.begin(), animators_.end(), &a);
    if (it == animators_.end()) return;
    // Erasing here would shift later animators and make the loop skip one.
    if (running_) {
        *it = nullptr;
        compactPending_ = true;
        return;
    }
    animators_.erase(it);
}

void AnimatorSystem::afterUpdates() {
    const float scaled = world_.time().deltaTime();
    const float unscaled = world_.time().unscaledDeltaTime();
    running_ = true;
    // The size is read each turn, so an animator added meanwhile advances in this same pass.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a || a->isDestroying()) continue;
        a->advance(a->useUnscaledTime ? unscaled : scaled);
    }
    running_ = false;
    if (!compactPending_) return;
    std::erase(animators_, nullptr);
    compactPending_ = false;
}

}  // namespace eng
