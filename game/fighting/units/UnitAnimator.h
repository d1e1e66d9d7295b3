#pragma once
// UnitAnimator: the driver on a fighter's visual model (a child of the unit). It sets the
// animation parameters, spawns hit, block and dust effects, pushes the unit back, blinks a dead
// body away, and relays the clip events (the blow lands, the animation ended, play a sound,
// shake the camera, fire a projectile) to the fighter's combat component on its parent.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/services/Resources.h"
#include "game/fighting/units/DIRECTION.h"

namespace eng {
class Animator;
class Rigidbody;
}  // namespace eng

namespace yb {

class UnitAnimator : public eng::Component {
public:
    static constexpr float HitEffectHeight = 1.6f;     // m above the unit's origin
    static constexpr float DefendEffectHeight = 1.3f;  // m
    static constexpr float DustEffectHeight = 0.13f;   // m
    static constexpr float SoundHeight = 1.0f;         // m
    static constexpr float PushSpeedPerSecond = 8.0f;  // a push lasts 1/8 s of physics time
    static constexpr float FlickerSpeedStart = 15.0f;
    static constexpr float FlickerSpeedEnd = 35.0f;
    static constexpr float FlickerRatePerSecond = 0.5f;  // the blinking lasts 2 s

    DIRECTION currentDirection = DIRECTION::Right;
    eng::Template DustEffectLand;
    eng::Template DustEffectJump;
    eng::Template HitEffect;
    eng::Template DefendEffect;
    eng::Ref<eng::Animator> animator;  // the one on this object when unset
    bool isplayer = false;             // the parent is tagged "Player"

    void SetAnimatorTrigger(std::string_view name);
    void SetAnimatorBool(const eng::AnimatorParam& param, bool state);
    void SetAnimatorFloat(const eng::AnimatorParam& param, float value);
    void SetDirection(DIRECTION d) { currentDirection = d; }
    // Whether the model plays the state of that name now (false without a controller).
    bool IsInState(const eng::AnimatorParam& state) const;

    // Clip events, relayed by name to the fighting component on the parent.
    void Ready();
    void Check4Hit();

    void ShowHitEffect();
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();
    void PlaySFX(std::string_view name);
    // Pushes the parent's body along the facing for 1/8 s, easing from `force` to a stop.
    void AddForce(float force);
    // Blinks every shape of the model faster and faster after `delay`, then removes the unit.
    void StartFlicker(float delay);
    void CamShake(float intensity);
    void SpawnProjectile(std::string_view name);

    void awake() override;
    void start() override;

protected:
    void registerCalls() override;

private:
    bool relayToUnit(std::string_view event, const eng::CallArg& arg = {});
    eng::Routine PushRoutine(float force);
    eng::Routine FlickerRoutine(float delay);
    void spawnEffect(const eng::Template& effect, float height);
    eng::GameObject* parentObject() const;
    eng::Rigidbody* parentBody() const;
    void findAnimator();
};

}  // namespace yb
