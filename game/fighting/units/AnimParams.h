#pragma once
// The animator parameters the fighters' code sets, with their ids worked out at compile time
// (some are set every frame).
#include "engine/anim/Animator.h"

namespace yb::anim {

inline constexpr eng::AnimatorParam MovementSpeed{"MovementSpeed"};
inline constexpr eng::AnimatorParam IsGrounded{"isGrounded"};
inline constexpr eng::AnimatorParam Falling{"Falling"};
inline constexpr eng::AnimatorParam JumpInProgress{"JumpInProgress"};
inline constexpr eng::AnimatorParam JumpKickActive{"JumpKickActive"};
inline constexpr eng::AnimatorParam Defend{"Defend"};
inline constexpr eng::AnimatorParam Death{"Death"};
inline constexpr eng::AnimatorParam IsDead{"isDead"};
// The ready pose: a trigger and the state it leads to share the name.
inline constexpr eng::AnimatorParam Idle{"Idle"};

}  // namespace yb::anim
