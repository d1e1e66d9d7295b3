/*
 * Builds the player's body, with a headband and a weapon bone, and poses it for the animator
 * states that are his own. ownKey turns a state name into an Own number, and ownPose switches on
 * that number to move fists, legs, body and weapon; when it returns false the shared poses take
 * over. setBody has to run first, since it attaches the parts and stores the impact times ownPose
 * reads.
 */
#include "content/fighters/PlayerPose.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/PlayerFighter.h"
#include "content/fighters/ShapePart.h"
#include "engine/core/World.h"

namespace yb::content {

namespace {

// Model space: the fighter looks along -x, +y is up, z runs across his shoulders. The held
// weapon leans 25 degrees forward of upright.
const eng::Vec3 GuardL{-0.3f, 1.38f, 0.2f};
const eng::Vec3 GuardR{-0.22f, 1.3f, -0.22f};
// Copies both guard positions, so it must stay below them: objects in one source file are
// initialised in the order they are written.
const BodyFrame Frame{{0.0f, 0.9f, 0.14f}, {0.0f, 0.9f, -0.14f}, GuardL, GuardR, -1.0f, -25.0f};

void addHeadband(eng::GameObject& p, const PlayerFighterSpec& spec) {
    shapePart(p, "Headband", {0.0f, 1.77f, 0.0f}, eng::PrimitiveShape::Cylinder, {0.31f, 0.06f, 0.31f},
              spec.look.teamColor);
}

}  // namespace

FighterBody buildPlayerBody(eng::GameObject& model, const PlayerFighterSpec& spec) {
    FighterBody b = buildFighterBody(model, spec.look, Frame, [&](eng::GameObject& p) { addHeadband(p, spec); });
    // A child of the right fist, so whatever hangs on the bone follows the hand through each pose.
    b.weaponBone = model.world().createObject("WeaponBone", b.fistR);
    return b;
}

void PlayerPose::setBody(const FighterBody& body, const PlayerFighterSpec& spec) {
    attach(body, Frame);
    // Only the first blow of a chain sets the timing for all of its poses. An empty chain keeps
    // the default, 0.14 s for punches and 0.2 s for kicks.
    if (!spec.punches.empty()) impacts_.punch = spec.punches.front().impact;
    if (!spec.kicks.empty()) impacts_.kick = spec.kicks.front().impact;
    impacts_.weapon = WeaponSwingImpact;
}

namespace {
enum Own : int { None, Idle, Punch1, Punch2, Punch3, Kick1, Kick2, GroundKick, JumpKick, GroundPunch, Swing, Defend, Air, Pickup };
}  // namespace

int PlayerPose::ownKey(const std::string& state) const {
    if (state == "Idle") return Idle;
    if (state == "Punch1") return Punch1;
    if (state == "Punch2") return Punch2;
    if (state == "Punch3") return Punch3;
    if (state == "Kick1") return Kick1;
    if (state == "Kick2") return Kick2;
    if (state == "GroundKick") return GroundKick;
    if (state == "JumpKick") return JumpKick;
    if (state == "GroundPunch") return GroundPunch;
    if (state == WeaponSwingTrigger) return Swing;
    if (state == "Defend") return Defend;
    if (state == "JumpUp" || state == "Fall") return Air;
    if (state == "Pickup") return Pickup;
    return None;
}

// The guard, the blows, the swing, the block, the jump and the pick-up; the shared moves do the rest.
bool PlayerPose::ownPose(const Clip& c, BodyPose& p) const {
    using eng::math::lerp;
    const float time = c.time;
    switch (c.own) {
    case Idle: p.fistL = lerp(GuardL, GuardL + eng::Vec3(0.0f, 0.03f, 0.0f), 0.5f + 0.5f * c.cycle); break;
    case Punch1: p.fistL = lerp(GuardL, {-0.78f, 1.4f, 0.08f}, blowExtension(time, impacts_.punch, c.length)); break;
    case Punch2: p.fistR = lerp(GuardR, {-0.78f, 1.38f, -0.06f}, blowExtension(time, impacts_.punch, c.length)); break;
    case Punch3: {
        // The heavy punch lands later than the first one. With the default spec, 0.14 + 0.08 gives
        // 0.22 s, the impact of Punch3 itself.
        const float e = blowExtension(time, impacts_.punch + 0.08f, c.length);
        p.fistR = lerp(GuardR, {-0.9f, 1.45f, 0.0f}, e);
        p.bodyLean = 12.0f * e;
        break;
    }
    case Kick1:
    case Kick2:
    case GroundKick: {
        const float e = blowExtension(time, impacts_.kick, c.length);
        (c.own == Kick1 ? p.legL : p.legR) = (c.own == GroundKick ? -45.0f : -95.0f) * e;
        p.bodyLean = -10.0f * e;
        break;
    }
    case JumpKick:
        // The leg is up within 0.1 s, passing -45 degrees at 0.05 s, and the min then holds it at
        // -90 for the rest of the jump.
        p.legR = -90.0f * std::min(1.0f, time / 0.1f);
        p.legL = 40.0f;
        break;
    case GroundPunch: {
        const float e = blowExtension(time, impacts_.punch + 0.1f, c.length);
        p.bodyLean = 35.0f * e;
        p.fistR = lerp(GuardR, {-0.55f, 0.55f, 0.0f}, e);
        break;
    }
    case Swing: {
        const float e = blowExtension(time, impacts_.weapon, c.length);
        // The swing starts from a raised fist, not from the guard. The weapon turns from 40 to
        // -100 degrees and is at -30 halfway.
        p.fistR = lerp({0.05f, 1.85f, -0.2f}, {-0.7f, 1.1f, -0.15f}, e);
        p.weapon = lerp(40.0f, -100.0f, e);
        break;
    }
    case Defend:
        p.fistL = lerp(GuardL, {-0.3f, 1.62f, 0.1f}, 1.0f);
        p.fistR = lerp(GuardR, {-0.3f, 1.6f, -0.1f}, 1.0f);
        break;
    case Air:
        p.legL = -35.0f;
        p.legR = -15.0f;
        break;
    // Half a sine wave: upright at the start, 30 degrees at the middle, upright again at the end.
    // The min stops the body from leaning backwards once the clip has run past its length.
    case Pickup: p.bodyLean = 30.0f * std::sin(std::min(c.normalized, 1.0f) * eng::math::Pi); break;
    default: return false;
    }
    return true;
}

}  // namespace yb::content
