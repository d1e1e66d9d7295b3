#pragma once
// FightConsumables: the wallet's consumables at work in the fight. A medi pack restores half of
// the player's health, a missile strikes the enemy of the current wave nearest to him, an air
// strike every enemy of the wave. Each is used from its HUD button, a key or a pad button, and
// spends one from the wallet's stock; the HUD shows what is left. The worn armour's points
// (ArmourGuard takes the hits) are shown beside them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "game/fighting/health/DamageObject.h"

namespace eng {
class Text;
class GameObject;
}  // namespace eng

namespace yb {

class StoreManager;
class HealthSystem;
class GameSceneController;
class StoreUIController;

class FightConsumables : public eng::Component {
public:
    static constexpr int32_t MediPackPercent = 50;  // of full health, rounded up
    static constexpr int32_t MissileDamage = 20;    // enough to finish the toughest yard enemy
    static constexpr int32_t AirStrikeDamage = 12;  // on every enemy of the wave at once
    static constexpr const char* MissileHitSFX = "HeavyPunchHit";

    eng::KeyCode MediPackKey = eng::KeyCode::Alpha1;
    eng::KeyCode MissileKey = eng::KeyCode::Alpha2;
    eng::KeyCode AirStrikeKey = eng::KeyCode::Alpha3;
    eng::KeyCode JoypadMediPack = eng::joystickButton(4);   // left shoulder
    eng::KeyCode JoypadMissile = eng::joystickButton(8);    // left stick press
    eng::KeyCode JoypadAirStrike = eng::joystickButton(9);  // right stick press

    eng::Ref<eng::Text> mediPackCount;
    eng::Ref<eng::Text> missileCount;
    eng::Ref<eng::Text> airStrikeCount;
    eng::Ref<eng::Text> armourPoints;
    // The store over the fight, opened by the shop button. Most fights never open it, so it is
    // built from the template StoreTemplate the first time it is wanted, unless set already.
    eng::Ref<StoreUIController> store;
    static constexpr const char* StoreTemplate = "StoreOverFight";

    // Pauses the fight and opens the store; with nothing of a kind in stock, its button does too.
    void OpenShop();

    // Button handlers; each is a no-op outside a running fight or with nothing in stock, and
    // a medi pack is kept while the player's health is full.
    void UseMediPack();
    void UseMissile();
    void UseAirStrike();
    // Reads the stock again (after a purchase) and shows it.
    void refreshCounts();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    bool fightRunning() const;
    StoreManager* wallet() const;
    eng::GameObject* player() const;
    HealthSystem* playerHealth() const;
    // Hits every living enemy of the current wave with `strike`; only the nearest with `onlyNearest`.
    int32_t strikeEnemies(DamageObject& strike, bool onlyNearest);
    // A stock as "x3"; without a prefix a number, "-" for none.
    void show(eng::Text* text, int32_t value, int32_t& shown, const char* prefix = "x");
    void openShopAt(int32_t tab);

    DamageObject missileStrike_{MissileDamage, nullptr};
    DamageObject airStrike_{AirStrikeDamage, nullptr};
    int uiListener_ = 0;
    int32_t shownMedi_ = -1;
    int32_t shownMissiles_ = -1;
    int32_t shownAirStrikes_ = -1;
    int32_t shownArmour_ = -1;
};

}  // namespace yb
