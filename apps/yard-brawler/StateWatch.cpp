/*
 * Finds fighters that are stuck: each observe() compares the state of the player and of the
 * living, active enemies with what the call before noted, and times it on the World's clock. A
 * change of state or a new blow starts the timing again; otherwise the time is held against a
 * limit made from the fighter's own data and the constants below. A negative limit means "nothing
 * to report" all the way up to the observers. The times are only as fine as the calls, so
 * observe() belongs after every tick.
 */
#include "StateWatch.h"

#include <cstdio>

#include "FindCached.h"

#include "engine/anim/Animator.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/fighting/units/UnitAnimator.h"
#include "game/fighting/player/UnitState.h"
#include "game/level/GameSceneController.h"

namespace app {

namespace {
using yb::UNITSTATE;

constexpr float kSlack = 0.25f;           // s: frames, physics steps and slow motion add a little
constexpr float kUntimed = -1.0f;         // states that input or the AI may keep
constexpr float kKnockDownFlight = 3.5f;  // s: the flight of a knock-down gives up after this
constexpr float kLandingSlide = 0.5f;     // s on the ground before the timeout starts
constexpr float kDefaultClip = 1.0f;      // s, for a block without a clip to measure

// Follows the chain from the enemy to its animation controller; a missing link or an unknown state
// leaves the index at -1 and gives the default of 1 s.
float clipLength(const yb::EnemyAI& enemy, const char* state) {
    const yb::UnitAnimator* driver = enemy.animator.get();
    const eng::Animator* a = driver ? driver->animator.get() : nullptr;
    const eng::AnimatorController* c = a ? a->controller() : nullptr;
    const int i = c ? c->stateIndex(state) : -1;
    return i >= 0 ? c->states[static_cast<size_t>(i)].length : kDefaultClip;
}

// Names just the states that enemyLimit or playerLimit give a time. A state that gains a limit
// there needs a name here, or its report reads "state".
const char* nameOf(UNITSTATE s) {
    switch (s) {
        case UNITSTATE::ATTACK: return "ATTACK";
        case UNITSTATE::DEFEND: return "DEFEND";
        case UNITSTATE::HIT: return "HIT";
        case UNITSTATE::KNOCKDOWN: return "KNOCKDOWN";
        case UNITSTATE::KNOCKDOWNGROUNDED: return "KNOCKDOWNGROUNDED";
        case UNITSTATE::GROUNDHIT: return "GROUNDHIT";
        case UNITSTATE::STANDUP: return "STANDUP";
        case UNITSTATE::USEWEAPON: return "USEWEAPON";
        case UNITSTATE::PICKUPITEM: return "PICKUPITEM";
        default: return "state";
    }
}
}  // namespace

float StateWatch::enemyLimit(const yb::EnemyAI& e, UNITSTATE s) {
    switch (s) {
        case UNITSTATE::ATTACK: return e.lastAttack ? e.lastAttack->duration : kDefaultClip;
        case UNITSTATE::DEFEND: return clipLength(e, "Defend");
        case UNITSTATE::HIT: return e.hitRecoveryTime;
        case UNITSTATE::KNOCKDOWN: return kKnockDownFlight;
        // With a KnockdownTimeout of 1 s the limit is 1.5 s, and the report comes once 1.75 s have
        // passed.
        case UNITSTATE::KNOCKDOWNGROUNDED: return kLandingSlide + e.KnockdownTimeout;
        case UNITSTATE::GROUNDHIT: return e.KnockdownTimeout + e.standUpTime;
        case UNITSTATE::STANDUP: return e.standUpTime;
        default: return kUntimed;
    }
}

// The player's attack and defence are left untimed, unlike an enemy's.
float StateWatch::playerLimit(const yb::PlayerCombat& p, UNITSTATE s) {
    switch (s) {
        case UNITSTATE::HIT: return p.hitRecoveryTime;
        // One state covers flight, slide and wait for the player, 4 s plus the timeout, where an
        // enemy's landing is timed as a state of its own.
        case UNITSTATE::KNOCKDOWN: return kKnockDownFlight + kLandingSlide + p.KnockdownTimeout;
        case UNITSTATE::STANDUP: return p.KnockdownStandUpTime;
        case UNITSTATE::USEWEAPON: return p.currentWeapon ? p.currentWeapon->damageObject.duration : kDefaultClip;
        case UNITSTATE::PICKUPITEM: return yb::PlayerCombat::PickupReadyDelay;
        default: return kUntimed;
    }
}

// The address serves only as a key and is never followed. The reference lasts until the next
// push_back may move the records, so use it at once and do not keep it.
StateWatch::Seen& StateWatch::seenOf(const void* who) {
    for (Seen& s : seen_)
        if (s.who == who) return s;
    seen_.push_back({who});
    return seen_.back();
}

// The limit comes as a callable so that it is worked out only when needed. Example: a state with a
// limit of 0.5 s entered at 10.0 is reported on the first frame after 10.75, then not again until
// the state or the blow changes.
template <class Limit>
float StateWatch::overstayed(Seen& seen, UNITSTATE state, float lastBlow, Limit limitOf) {
    const float now = world_.time().time();
    // A second hit during HIT leaves the state as it is but moves the blow's time, and the
    // reaction rightly starts over. The exact float comparison works because the stored value is a
    // plain copy.
    if (state != seen.state || lastBlow != seen.lastBlow) {
        seen.state = state;
        seen.since = now;
        seen.lastBlow = lastBlow;
        seen.reported = false;
        return kUntimed;
    }
    // Within the slack no state can have overstayed, so most frames need not work out its limit.
    if (seen.reported || now - seen.since <= kSlack) return kUntimed;
    const float limit = limitOf();
    if (limit < 0.0f || now - seen.since <= limit + kSlack) return kUntimed;
    seen.reported = true;
    return limit;
}

void StateWatch::report(const std::string& who, UNITSTATE state, float limit) {
    char line[256];
    std::snprintf(line, sizeof line, "%s stayed in %s for more than %.2f s (its clip and wait: %.2f s)", who.c_str(),
                  nameOf(state), limit + kSlack, limit);
    violations_.push_back(line);
}

void StateWatch::observe() {
    // While the player lies dead the enemies stand frozen as they were: nothing is timed.
    auto* scene = findCached(world_, scene_);
    if (!scene || scene->isGameOver || !scene->isGameStarted) return;
    observePlayer(*scene);
    observeEnemies();
}

void StateWatch::observePlayer(const yb::GameSceneController& scene) {
    eng::GameObject* player = scene.playerObj.get();
    if (!player) return;
    const auto* combat = componentCached(*player, combat_);
    const auto* state = componentCached(*player, state_);
    if (!combat || !state || combat->isDead) return;
    const UNITSTATE s = state->currentState;
    // The record is keyed by the combat component, so a player with a new component gets a record
    // of its own.
    const float limit = overstayed(seenOf(combat), s, combat->LastHitTime, [&] { return playerLimit(*combat, s); });
    if (limit >= 0.0f) report("player", s, limit);
}

void StateWatch::observeEnemies() {
    for (const auto& ref : yb::EnemyManager::of(world_).enemyList) {
        const yb::EnemyAI* enemy = yb::EnemyManager::activeOrNull(ref);
        if (!enemy || enemy->isDead) continue;
        const UNITSTATE s = enemy->enemyState;
        const float limit = overstayed(seenOf(enemy), s, enemy->lastAttackTime, [&] { return enemyLimit(*enemy, s); });
        if (limit < 0.0f) continue;
        // An enemy without a name of its own is reported under its object's name.
        report("enemy " + (enemy->enemyName.empty() ? enemy->gameObject().name() : enemy->enemyName), s, limit);
    }
}

}  // namespace app
