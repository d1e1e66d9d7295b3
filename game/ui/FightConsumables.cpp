/*
 * Spends medi packs, missiles and air strikes from the wallet during a fight. Keys, pad buttons
 * and HUD buttons lead to the same three Use methods. These check the wallet and fightRunning,
 * open the store at the matching tab when the stock is empty, and otherwise apply the effect,
 * spend one, log it and redraw the counts. Wallet, scene and player are looked up afresh on each
 * call, and null means there is none at the moment.
 */
#include "game/ui/FightConsumables.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/scene/FightLevel.h"
#include "game/fighting/scene/FightScene.h"
#include "game/ui/StoreUIController.h"

namespace yb {

void FightConsumables::registerCalls() {
    bind("UseMediPack", &FightConsumables::UseMediPack);
    bind("UseMissile", &FightConsumables::UseMissile);
    bind("UseAirStrike", &FightConsumables::UseAirStrike);
    bind("OpenShop", &FightConsumables::OpenShop);
}

// Both damage objects are members reused by each strike, so these flags are set once;
// strikeEnemies fills in the inflictor at each use.
void FightConsumables::awake() {
    // Strikes from above: no block stops them and they reach enemies lying on the ground.
    for (DamageObject* d : {&missileStrike_, &airStrike_}) {
        d->DefenceOverride = true;
        d->isGroundAttack = true;
        d->knockDown = true;
        d->hitSFX = MissileHitSFX;
    }
}

void FightConsumables::onEnable() {
    uiListener_ = EventManager::events(world()).UIUpdate.add([this] { refreshCounts(); });
}

// The listener captures this, so it must be removed with the id that add returned before the
// component goes away.
void FightConsumables::onDisable() { EventManager::events(world()).UIUpdate.remove(uiListener_); }

void FightConsumables::start() { refreshCounts(); }

void FightConsumables::update() {
    const eng::Input& in = eng::Input::of(world());
    if (in.getKeyDown(MediPackKey) || in.getKeyDown(JoypadMediPack)) UseMediPack();
    if (in.getKeyDown(MissileKey) || in.getKeyDown(JoypadMissile)) UseMissile();
    if (in.getKeyDown(AirStrikeKey) || in.getKeyDown(JoypadAirStrike)) UseAirStrike();
}

StoreManager* FightConsumables::wallet() const {
    GameController* hub = GameController::existing(world());
    return hub ? hub->storeManager.get() : nullptr;
}

eng::GameObject* FightConsumables::player() const {
    const FightLevel* scene = FightScene::registered(world());
    return scene ? scene->playerObj.get() : nullptr;
}

HealthSystem* FightConsumables::playerHealth() const {
    eng::GameObject* p = player();
    return p ? p->getComponent<HealthSystem>() : nullptr;
}

// The common gate of the Use methods and the shop button. A true result also means that the player
// has a HealthSystem, and a time scale of zero keeps the keys from acting during a pause.
bool FightConsumables::fightRunning() const {
    const FightLevel* scene = FightScene::registered(world());
    if (!scene || !scene->isGameStarted || scene->isGameOver) return false;
    if (world().time().timeScale() <= 0.0f) return false;  // paused
    HealthSystem* health = playerHealth();
    return health && !health->isDead();
}

void FightConsumables::UseMediPack() {
    StoreManager* store = wallet();
    HealthSystem* health = playerHealth();
    // health is read only after fightRunning has returned true, which rules out null. Full health
    // ends the call before a pack is spent.
    if (!store || !fightRunning() || health->CurrentHp >= health->MaxHp) return;
    // This call both tests the stock and spends the pack, so it comes after the checks that could
    // still refuse the use.
    if (!store->consumeMediPack()) return openShopAt(StoreUIController::MediScreen);
    // Adding 99 before the integer division rounds up: with MaxHp 25, 1250 + 99 is 1349, which
    // gives 13 rather than 12.
    health->AddHealth((health->MaxHp * MediPackPercent + 99) / 100);
    Timeline::of(world()).add("player uses a medi pack: health " + std::to_string(health->CurrentHp) + ", " +
                              std::to_string(store->GetMediPackCount()) + " left");
    refreshCounts();
}

void FightConsumables::UseMissile() {
    StoreManager* store = wallet();
    if (!store || !fightRunning()) return;
    // The stock is tested before the strike because the missile is spent after it.
    if (store->GetMissileCount() <= 0) return openShopAt(StoreUIController::MissileScreen);
    // With no living enemy to hit, nothing is struck and the missile stays in stock.
    if (strikeEnemies(missileStrike_, true) == 0) return;
    store->consumeMissile();
    Timeline::of(world()).add("missile fired, " + std::to_string(store->GetMissileCount()) + " left");
    refreshCounts();
}

void FightConsumables::UseAirStrike() {
    StoreManager* store = wallet();
    if (!store || !fightRunning()) return;
    if (store->GetAirStrikeCount() <= 0) return openShopAt(StoreUIController::AirStrikeScreen);
    const int32_t struck = strikeEnemies(airStrike_, false);
    if (struck == 0) return;
    store->consumeAirStrike();
    Timeline::of(world()).add("air strike hits " + std::to_string(struck) + " enemies, " +
                              std::to_string(store->GetAirStrikeCount()) + " left");
    refreshCounts();
}

void FightConsumables::OpenShop() {
    if (fightRunning()) openShopAt(StoreUIController::CounterScreen);
}

void FightConsumables::openShopAt(int32_t tab) {
    // Here store is the member that refers to the shop window; in the Use methods a local of the
    // same name is the wallet and hides it.
    if (!store && world().resources().hasTemplate(StoreTemplate))
        if (eng::GameObject* built = world().resources().instantiate(StoreTemplate))
            store = built->getComponentInChildren<StoreUIController>(true);
    StoreUIController* shop = this->store.get();
    if (!shop) return;
    shop->openOverFight(tab);
}

// Returns how many enemies were hit, which callers use to decide whether to spend the item.
// Targets are collected first and hit afterwards.
int32_t FightConsumables::strikeEnemies(DamageObject& strike, bool onlyNearest) {
    eng::GameObject* p = player();
    if (!p) return 0;
    strike.inflictor = p;
    const eng::Vec3 from = p->transform().position();
    // A copy: a hit that kills an enemy takes it off the registry's list.
    std::vector<eng::Ref<EnemyAI>> targets;
    float nearest = std::numeric_limits<float>::max();
    for (const eng::Ref<EnemyAI>& ref : EnemyManager::of(world()).getActiveEnemies()) {
        EnemyAI* enemy = ref.get();
        HealthSystem* health = enemy ? enemy->getComponent<HealthSystem>() : nullptr;
        if (!health || health->isDead()) continue;
        if (!onlyNearest) {
            targets.push_back(ref);
            continue;
        }
        const float d = glm::distance(from, enemy->transform().position());
        // For distances 5, 3 and 8 the single target is the first enemy, then the second, and
        // stays there. On a tie the earlier one in the list is kept.
        if (d < nearest) {
            nearest = d;
            targets.assign(1, ref);
        }
    }
    int32_t struck = 0;
    for (const eng::Ref<EnemyAI>& ref : targets) {
        // Each reference is resolved again, since an earlier hit in this loop may have removed a
        // later target.
        if (EnemyAI* enemy = ref.get()) {
            enemy->Hit(strike);
            ++struck;
        }
    }
    return struck;
}

void FightConsumables::show(eng::Text* text, int32_t value, int32_t& shown, const char* prefix) {
    // The shown values start at -1, so the first count is written even when it is 0; after that
    // the text is rebuilt only on a change.
    if (!text || value == shown) return;
    shown = value;
    // With the prefix a zero is still written, as "x0"; without one, zero becomes "-" and 35 is
    // written as "35".
    text->text = value > 0 || *prefix ? prefix + std::to_string(value) : std::string("-");
}

void FightConsumables::refreshCounts() {
    StoreManager* store = wallet();
    if (!store) return;
    show(mediPackCount.get(), store->GetMediPackCount(), shownMedi_);
    show(missileCount.get(), store->GetMissileCount(), shownMissiles_);
    show(airStrikeCount.get(), store->GetAirStrikeCount(), shownAirStrikes_);
    const int32_t worn = store->GetSelectedArmour();
    // NoArmour marks that nothing is worn, so it counts as 0 points and is not looked up in the
    // store.
    const int32_t points = worn == StoreManager::NoArmour ? 0 : store->GetArmourPoints(worn);
    show(armourPoints.get(), points, shownArmour_, "");
}

}  // namespace yb
