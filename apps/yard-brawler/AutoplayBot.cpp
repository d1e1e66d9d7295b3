#include "AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "FindCached.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyActions.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/fighting/player/PlayerMovement.h"
#include "game/fighting/pickups/WeaponPickup.h"
#include "game/level/GameSceneController.h"

namespace app {

namespace {

using eng::KeyCode;
using yb::UNITSTATE;

constexpr float kReachMargin = 0.1f;     // m kept inside the attack box's edges
constexpr float kLaneShare = 0.6f;       // of the blows' depth reach: walking closer in depth than this is "in line"
constexpr float kPressInterval = 0.22f;  // s between presses of one chain
constexpr float kBlockSeconds = 0.45f;   // how long a block is held against a wind-up
constexpr float kWeaponDetour = 3.0f;    // m: a weapon this close is worth a detour
constexpr float kPickupReach = 0.7f;     // m
constexpr float kBlockChancePerFrame = 0.1f;
constexpr float kPinnedSeconds = 0.5f;   // stepping back this long without getting anywhere: pinned
constexpr float kPinnedDrift = 0.05f;    // m along x that still counts as not getting anywhere

// Where the player's blows land, as the attack box tests them against a body of `radius`:
// from `nearX` to `farX` in front of him along x, and up to `depth` either side in z. Every
// blow the bot presses must reach, so the span is the one all chain blows share.
struct Reach {
    float nearX = 0.0f, farX = 0.0f, depth = 0.0f;
};
Reach reachOf(const yb::PlayerCombat& combat, float radius) {
    Reach r{-1e9f, 1e9f, combat.hitZRange * 0.5f + radius};
    auto add = [&](const yb::DamageObject& d) {
        if (!d.usable()) return;
        r.nearX = std::max(r.nearX, d.collDistance - d.CollSize * 0.5f - radius);
        r.farX = std::min(r.farX, d.collDistance + d.CollSize * 0.5f + radius);
    };
    for (const auto& d : combat.PunchCombo) add(d);
    for (const auto& d : combat.KickCombo) add(d);
    if (r.nearX > r.farX) r = {0.0f, 1.0f, r.depth};  // no chain to judge by: a step in front
    return r;
}

bool windingUp(UNITSTATE s) { return s == UNITSTATE::ATTACK || s == UNITSTATE::PUNCH || s == UNITSTATE::KICK; }
bool lyingDown(UNITSTATE s) {
    return s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::GROUNDHIT;
}

}  // namespace

AutoplayBot::AutoplayBot(eng::World& world) : world_(world) {
    eng::Input::of(world_);  // sample input before the bot's own frameStart
    world_.addSystem(this);
}

AutoplayBot::~AutoplayBot() { world_.removeSystem(this); }

eng::ScriptedInput& AutoplayBot::input() { return eng::Input::of(world_).scripted(); }

void AutoplayBot::hold(KeyCode key, bool on, bool& held) {
    if (on == held) return;
    held = on;
    if (on) input().press(key);
    else input().release(key);
}

void AutoplayBot::apply(const Keys& k) {
    hold(KeyCode::LeftArrow, k.left, held_.left);
    hold(KeyCode::RightArrow, k.right, held_.right);
    hold(KeyCode::UpArrow, k.up, held_.up);
    hold(KeyCode::DownArrow, k.down, held_.down);
    hold(KeyCode::C, k.block, held_.block);
}

void AutoplayBot::frameStart() {
    Keys keys;
    decide(keys);
    apply(keys);
}

void AutoplayBot::attack(float distance, bool targetDown) {
    const float now = world_.time().time();
    if (now < nextPressAt_) return;
    nextPressAt_ = now + kPressInterval;
    if (targetDown) {
        input().tap(chainStep_++ % 2 ? KeyCode::X : KeyCode::Z);  // ground punch and kick
        return;
    }
    // Three punches, a kick, a power punch, now and then a jump kick from a little further out.
    const int step = chainStep_++ % 6;
    if (step == 5 && distance > 0.6f) {
        input().tap(KeyCode::Space);
        nextPressAt_ = now + 0.12f;
        chainStep_ = 100;  // next: the kick of the jump kick
        return;
    }
    if (chainStep_ == 101) {
        input().tap(KeyCode::X);
        chainStep_ = 0;
        return;
    }
    input().tap(step == 3 ? KeyCode::X : step == 4 ? KeyCode::V : KeyCode::Z);
}

void AutoplayBot::tapWhenReady(KeyCode key, float now) {
    if (now < nextPressAt_) return;
    input().tap(key);
    nextPressAt_ = now + kPressInterval;
}

// A walk that gets nowhere has a prop or a body in the way: a blow breaks a crate in front,
// and a step in depth, toward the middle of the yard, goes round what does not break.
void AutoplayBot::walkAround(Keys& keys, const eng::Vec3& me, float now) {
    if (!walking_ || std::fabs(me.x - walkFromX_) > kPinnedDrift) {
        walking_ = true;
        walkFromX_ = me.x;
        walkSince_ = now;
        return;
    }
    if (now - walkSince_ < kPinnedSeconds) return;
    keys.up = me.z > 0.0f;
    keys.down = me.z <= 0.0f;
    tapWhenReady(KeyCode::Z, now);
}

// The player's combat while a fight is on and he is alive in it; null otherwise.
yb::PlayerCombat* AutoplayBot::playerInFight() {
    auto* scene = findCached(world_, scene_);
    if (!scene || !scene->isGameStarted || scene->isGameOver || scene->isGameCompleted) return nullptr;
    eng::GameObject* player = scene->playerObj.get();
    if (!player || !player->activeInHierarchy()) return nullptr;
    yb::PlayerCombat* combat = componentCached(*player, combat_);
    if (!combat || combat->isDead) return nullptr;
    return combat;
}

// The nearest enemy still standing in the fight, and how far it is.
yb::EnemyActions* AutoplayBot::nearestEnemy(const eng::Vec3& me, float& distance) {
    yb::EnemyActions* target = nullptr;
    distance = std::numeric_limits<float>::max();
    for (const auto& ref : yb::EnemyManager::of(world_).enemyList) {
        yb::EnemyAI* ai = yb::EnemyManager::activeOrNull(ref);
        if (!ai || ai->isDead || ai->enemyState == UNITSTATE::DEATH) continue;
        float d = glm::length(ai->transform().position() - me);
        if (d < distance) {
            distance = d;
            target = ai;
        }
    }
    return target;
}

// A weapon lying close by is worth picking up while empty-handed: true, with `goal` at it.
bool AutoplayBot::weaponNearby(const eng::Vec3& me, bool enemyFar, eng::Vec3& goal) {
    if (!enemyFar) return false;  // with an enemy at hand no detour is taken, so nothing is looked for
    world_.findObjectsOfType(pickups_);
    for (auto* pickup : pickups_) {
        eng::Vec3 p = pickup->transform().position();
        if (glm::length(p - me) < kWeaponDetour) {
            goal = p;
            return true;
        }
    }
    return false;
}

// The Right key walks towards -x. Blows land in front, so standing closer than their near edge
// calls for a step back first; pinned against a wall or the crowd, the step gets nowhere, so
// after a while he strikes from where he stands. True while stepping back.
bool AutoplayBot::stepBack(Keys& keys, bool tooClose, float dx, const eng::Vec3& me, float now) {
    if (!tooClose) {
        steppingBack_ = false;
        return false;
    }
    if (!steppingBack_ || std::fabs(me.x - stepBackFromX_) > kPinnedDrift) {
        steppingBack_ = true;
        stepBackFromX_ = me.x;
        stepBackSince_ = now;
    }
    if (now - stepBackSince_ >= kPinnedSeconds) return false;
    keys.right = dx > 0.0f;
    keys.left = dx <= 0.0f;
    return true;
}

// In reach of `target`: face it, block a wind-up, or strike.
void AutoplayBot::fight(Keys& keys, const yb::PlayerCombat& combat, const yb::EnemyActions& target, float dx, float now) {
    // Face the enemy before striking, by the facing the blow will use: a tap of the key
    // towards him turns without walking far.
    const bool wantRight = dx < 0.0f;
    if (wantRight != (combat.getCurrentDirection() == yb::DIRECTION::Right)) {
        input().tap(wantRight ? KeyCode::RightArrow : KeyCode::LeftArrow);
        return;
    }
    if (now < blockUntil_) {
        keys.block = true;
        return;
    }
    // Not every wind-up is read in time: a per-frame chance makes the bot block some of them.
    if (windingUp(target.enemyState) && world_.random().value() < kBlockChancePerFrame) {
        blockUntil_ = now + kBlockSeconds;
        keys.block = true;
        return;
    }
    attack(std::fabs(dx), lyingDown(target.enemyState));
}

// Each frame: find the player and his goal (the nearest enemy, or a weapon nearby), walk into
// the enemy's lane and reach, then fight.
void AutoplayBot::decide(Keys& keys) {
    yb::PlayerCombat* combat = playerInFight();
    if (!combat) return;
    const eng::Vec3 me = combat->transform().position();
    const float now = world_.time().time();

    float distance = 0.0f;
    yb::EnemyActions* target = nearestEnemy(me, distance);
    eng::Vec3 goal = me + eng::Vec3(-10.0f, 0.0f, 0.0f);  // no enemy: walk on towards the next gate
    const bool wantPickup = !combat->GetCurrentWeapon() && weaponNearby(me, !target || distance > 2.5f, goal);
    yb::EnemyActions* foe = wantPickup ? nullptr : target;
    if (foe) goal = foe->transform().position();

    const float dx = goal.x - me.x;
    const float dz = goal.z - me.z;
    if (wantPickup && std::fabs(dx) < kPickupReach && std::fabs(dz) < kPickupReach) {
        tapWhenReady(KeyCode::Z, now);
        return;
    }
    const auto* body = target ? componentCached(target->gameObject(), targetBody_) : nullptr;
    const Reach reach = reachOf(*combat, body ? body->radius() : 0.0f);
    // Depth lane first, so blows can land (Up walks away from the camera, towards -z).
    if (std::fabs(dz) > reach.depth * kLaneShare) {
        keys.up = dz < 0.0f;
        keys.down = dz > 0.0f;
    }
    if (stepBack(keys, foe && std::fabs(dx) < reach.nearX + kReachMargin, dx, me, now)) return;
    const bool inReach = foe && std::fabs(dx) < reach.farX - kReachMargin && std::fabs(dz) < reach.depth - kReachMargin;
    if (!inReach) {
        keys.right = dx < -0.1f;
        keys.left = dx > 0.1f;
        walkAround(keys, me, now);
        return;
    }
    walking_ = false;
    fight(keys, *combat, *foe, dx, now);
}

}  // namespace app
