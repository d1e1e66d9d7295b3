#pragma once
// AnimatorSystem: advances every enabled Animator after each frame's updates, in the order
// they were enabled (World state; animators join and leave it themselves).
#include <vector>

#include "engine/core/World.h"

namespace eng {

class Animator;

class AnimatorSystem : public System {
public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;
    static AnimatorSystem& of(World& world) { return world.state<AnimatorSystem>(); }

    void add(Animator& a);
    void remove(Animator& a);
    void afterUpdates() override;

private:
    World& world_;
    std::vector<Animator*> animators_;  // null where one left during the pass
    bool compactPending_ = false;
    bool running_ = false;
};

}  // namespace eng
