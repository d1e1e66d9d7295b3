/*
 * Gives the enemy his figure and headwear and poses the moves that are his own: guard, block and
 * blows. setBody turns the attack list into a table of moves keyed by animation state. When the
 * state changes, ownKey looks it up and returns a number, and ownPose uses that number each frame
 * to pick the move, which strike draws along blowExtension's curve.
 */
#include "content/fighters/EnemyPose.h"

#include <algorithm>

#include "content/fighters/EnemyFighter.h"
#include "content/fighters/ShapePart.h"

namespace yb::content {

namespace {

// Model space: the enemy looks along +x, +y is up, z runs across his shoulders.
const eng::Vec3 GuardL{0.28f, 1.36f, -0.2f};
const eng::Vec3 GuardR{0.2f, 1.28f, 0.22f};
// Must stay below the two guards, which it copies when it is initialised. The hips are 0.9 up, the
// length of a leg, so the feet reach the floor at height 0.
const BodyFrame Frame{{0.0f, 0.9f, -0.14f}, {0.0f, 0.9f, 0.14f}, GuardL, GuardR, 1.0f};

// Headwear hangs on the body pivot at head height, not on the head, so its heights must follow if
// the head is moved. Its widths slightly exceed the head's 0.3, or it would sink into it; the cap
// relies on sitting higher.
void addHeadwear(eng::GameObject& p, const EnemyFighterSpec& spec) {
    using eng::PrimitiveShape;
    const eng::Vec4& team = spec.look.teamColor;
    switch (spec.headwear) {
        case EnemyHeadwear::Bandana:
            shapePart(p, "Bandana", {0.0f, 1.76f, 0.0f}, PrimitiveShape::Cylinder, {0.31f, 0.07f, 0.31f}, team);
            break;
        case EnemyHeadwear::Helmet:
            shapePart(p, "Helmet", {-0.01f, 1.76f, 0.0f}, PrimitiveShape::Sphere, {0.34f, 0.24f, 0.34f}, team);
            break;
        case EnemyHeadwear::Cap:
            shapePart(p, "Cap", {0.0f, 1.8f, 0.0f}, PrimitiveShape::Cylinder, {0.3f, 0.1f, 0.3f}, team);
            shapePart(p, "Peak", {0.15f, 1.76f, 0.0f}, PrimitiveShape::Box, {0.16f, 0.03f, 0.22f}, team);
            break;
        case EnemyHeadwear::None:
            break;
    }
}

}  // namespace

// Uses the same Frame as setBody, so the built figure already stands in the pose that rest returns
// to.
FighterBody buildEnemyBody(eng::GameObject& model, const EnemyFighterSpec& spec) {
    return buildFighterBody(model, spec.look, Frame, [&](eng::GameObject& p) { addHeadwear(p, spec); });
}

// Keys of the enemy's own states: the attack moves come after these.
enum : int { NoMove, Idle, Defend, FirstMove };

// Called once the body exists. An unknown move name is posed as a jab.
void EnemyPose::setBody(const FighterBody& body, const EnemyFighterSpec& spec) {
    attach(body, Frame);
    for (const EnemyAttackSpec& a : spec.attacks) {
        const std::string& m = a.move;
        const Kind kind = m == "cross"      ? Kind::Cross
                          : m == "hook"     ? Kind::Hook
                          : m == "uppercut" ? Kind::Uppercut
                          : m == "kick"     ? Kind::Kick
                          : m == "slam"     ? Kind::Slam
                                            : Kind::Jab;
        // A state named twice takes the last move given for it.
        auto [it, added] = moveOf_.try_emplace(a.damage.animTrigger, moves_.size());
        if (added) moves_.push_back({kind, a.impact});
        else moves_[it->second] = {kind, a.impact};
    }
}

// Attacks are numbered from FirstMove by their place in moves_: the bruiser's HeavyPunch gets 3
// and his Slam 4. They are looked up first, so an attack's trigger wins over the fixed names.
int EnemyPose::ownKey(const std::string& state) const {
    if (auto it = moveOf_.find(state); it != moveOf_.end()) return FirstMove + static_cast<int>(it->second);
    if (state == "Idle") return Idle;
    if (state == "Defend") return Defend;
    return NoMove;
}

// Positive leans tip the top of a part toward the enemy's back (-x).
void EnemyPose::strike(const Move& m, float time, float length, BodyPose& p) const {
    using eng::math::lerp;
    // At 0 the limb is at its start and at 1 fully out, so the fist is farthest exactly when the
    // clip's blow lands.
    const float e = blowExtension(time, m.impact, length);
    if (m.kind == Kind::Cross) {
        p.fistR = lerp(GuardR, {0.8f, 1.38f, 0.05f}, e);
        p.bodyLean = -8.0f * e;
    } else if (m.kind == Kind::Hook) {
        p.fistR = lerp(GuardR, {0.6f, 1.45f, -0.3f}, e);
        p.bodyLean = -6.0f * e;
    } else if (m.kind == Kind::Uppercut) {
        // The uppercut starts from a low fist instead of the guard, which gives the punch its
        // upward path.
        p.fistR = lerp({0.15f, 0.95f, 0.15f}, {0.55f, 1.75f, 0.05f}, e);
        p.bodyLean = -12.0f * e;
    } else if (m.kind == Kind::Kick) {
        // The leg hangs below its joint, so a positive turn swings the foot forward while the same
        // sign tips the body back. The leg hangs on the leaning pivot, so the two add up: 95 + 10
        // degrees at full reach.
        p.legR = 95.0f * e;
        p.bodyLean = 10.0f * e;
    } else if (m.kind == Kind::Slam) {
        // Both fists go up over the head, then come down in front.
        const float raise = std::min(1.0f, time / std::max(m.impact * 0.6f, 1e-3f));
        const eng::Vec3 up{0.0f, 2.1f, 0.0f};
        const eng::Vec3 down{0.75f, 0.75f, 0.0f};
        const eng::Vec3 at = time < m.impact * 0.6f ? lerp(GuardL, up, raise) : lerp(up, down, e);
        // Both fists follow one path, 0.12 to either side of it.
        p.fistL = at - eng::Vec3(0.0f, 0.0f, 0.12f);
        p.fistR = at + eng::Vec3(0.0f, 0.0f, 0.12f);
        p.bodyLean = time < m.impact ? 10.0f * raise : -25.0f * e;
    } else {
        p.fistL = lerp(GuardL, {0.8f, 1.4f, -0.08f}, e);
    }
}

// The blows, the guard and the block; the shared moves do the rest.
bool EnemyPose::ownPose(const Clip& c, BodyPose& p) const {
    using eng::math::lerp;
    if (c.own >= FirstMove) {
        // The subtraction undoes ownKey's offset; the index is valid because ownKey takes it from
        // the same table.
        strike(moves_[static_cast<size_t>(c.own - FirstMove)], c.time, c.length, p);
    } else if (c.own == Idle) {
        // The sine is mapped from -1..1 to 0..1, so the fist bobs between its guard height and
        // 0.03 above it, never below.
        p.fistR = lerp(GuardR, GuardR + eng::Vec3(0.0f, 0.03f, 0.0f), 0.5f + 0.5f * c.cycle);
    } else if (c.own == Defend) {
        // A weight of 1 puts the fists in front of the face from the first frame: a block has no
        // wind-up.
        p.fistL = lerp(GuardL, {0.3f, 1.62f, -0.1f}, 1.0f);
        p.fistR = lerp(GuardR, {0.3f, 1.6f, 0.1f}, 1.0f);
        p.bodyLean = 6.0f;
    } else {
        // Leaves the pose untouched at rest, and the base class then tries the shared moves.
        return false;
    }
    return true;
}

}  // namespace yb::content
