#pragma once
// What building the player's fighters and the enemies shares: attack records made in code or
// read from data, the look read from data, the upright capsule body with its health, and the
// animator with the driver that relays its events.
#include <memory>
#include <string>

#include "content/fighters/BodyPose.h"
#include "game/data/ZRMap.h"
#include "game/fighting/health/DamageObject.h"

namespace eng {
class AnimatorController;
class CapsuleCollider;
class Rigidbody;
}  // namespace eng

namespace yb { class UnitAnimator; }

namespace yb::content {

// Attack clips run this much past the attack's duration, so the scheduled return to ready
// always comes first and the clip's own end event is only a fallback.
inline constexpr float AttackClipTail = 0.1f;  // s

// An attack: its trigger, damage, time to ready, attack box (edge, forward offset, height) and
// hit sound.
DamageObject blow(const char* trigger, int damage, float duration, float size, float distance, float height,
                  const char* sound);
// `base` with whatever a data entry sets of it, under the record's own field names.
DamageObject readBlow(const ZRMap& m, DamageObject base);
// `base` with whatever a data entry sets of it: the four colours, "bodyScale" and "bulk".
FighterLook readLook(const ZRMap& m, FighterLook base);

struct UnitBody {
    eng::Rigidbody* body = nullptr;
    eng::CapsuleCollider* capsule = nullptr;
};
// Tags `root` and puts it on `layer`, with full health of `hp` and an upright capsule standing on
// its origin, `bulk` times as wide and `scale` times as tall as a fighter of standard build.
UnitBody addUnitBody(eng::GameObject& root, const char* tag, int layer, int hp, float bulk = 1.0f, float scale = 1.0f);
// An attack's clip: started by its trigger from any state, it lands the blow at `impact` and
// runs AttackClipTail past `duration`, then goes back to "Idle"; with `readyAtEnd` its end
// also calls "Ready".
void addAttackState(eng::AnimatorController& c, const std::string& name, float duration, float impact,
                    bool readyAtEnd);
// The animator playing `controller` and the driver that relays its events, with the fight's
// effects where the game has registered them.
UnitAnimator& addAnimation(eng::GameObject& model, std::shared_ptr<eng::AnimatorController> controller);

}  // namespace yb::content
