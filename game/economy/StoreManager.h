#pragma once
// StoreManager: the player's wallet. Coins, cash, XP, spare spins, consumables and armour all
// live in the preferences store; every operation reads the stored value afresh and writes a
// change back at once, so nothing is cached here. Callers compare balances before charging.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace yb {

class StoreManager : public eng::Component {
public:
    static constexpr const char* CoinsKey = "TotalCoins";
    static constexpr const char* CashKey = "TotalCash";
    static constexpr const char* XPKey = "TotalXP";
    static constexpr const char* SpinsKey = "TotalSpins";
    static constexpr const char* MediPacksKey = "MedicPackCount";
    static constexpr const char* MissilesKey = "MissilesCount";
    static constexpr const char* AirStrikesKey = "AirStrikeCount";
    static constexpr const char* GrenadesKey = "Gernades";
    static constexpr const char* SelectedArmourKey = "SelectedArmour";
    static constexpr const char* PurchaseArmourPrefix = "PurchaseArmour";
    static constexpr const char* ArmourPointsPrefix = "ArmourPoints";
    static constexpr int32_t NoArmour = -1;

    // Offer tables of the store screen: the i-th price buys the i-th quantity.
    std::vector<int32_t> mediPackCoinPrice{200, 500, 800};  // charged in cash
    std::vector<int32_t> mediPackItemCount{1, 3, 5};
    std::vector<int32_t> missilePackCoinPrice{100, 500, 1000};  // charged in coins
    std::vector<int32_t> missilePackItemCount{1, 3, 5};
    std::vector<int32_t> airStrikePackCoinPrice{100, 500, 1000};  // charged in coins
    std::vector<int32_t> airStrikePackItemCount{1, 3, 5};
    std::vector<int32_t> armourPackCoinPrice{200, 400, 600, 1000};  // charged in cash
    std::vector<int32_t> armourPackItemCount{120, 140, 160, 200};

    // The class-level flag: a wallet object exists in this run.
    static bool& isCreated(eng::World& world);

    int32_t GetTotalCoinsCount() const;
    void addCoins(int32_t quantity);
    // The old balance counts as at least 0; the result is not clamped.
    void consumeCoins(int32_t quantity);
    int32_t GetTotalCashCount() const;
    void addCash(int32_t quantity);
    void consumeCash(int32_t quantity);
    int32_t GetTotalXPCount() const;
    void addXP(int32_t quantity);
    int32_t GetTotalSpins() const;
    void addSpins(int32_t quantity);
    // Never below 0.
    void consumeSpin();

    int32_t GetMediPackCount() const;
    void GiveMediPack(int32_t quantity);
    int32_t GetMissileCount() const;
    void GiveMissile(int32_t quantity);
    int32_t GetAirStrikeCount() const;
    void GiveAirStrike(int32_t quantity);
    int32_t GetGernadesCount() const;
    void GiveGernades(int32_t quantity);

    // Spending in the fight: one of the kind when there is one (true), nothing at 0 (false).
    bool consumeMediPack();
    bool consumeMissile();
    bool consumeAirStrike();

    int32_t GetSelectedArmour() const;
    void SetSelectedArmour(int32_t id);
    void SetSelectedArmourNone();
    bool isArmourPurchased(int32_t id) const;
    void setArmourPurchased(int32_t id);
    void consumeArmour(int32_t id);
    // The armour value of pack id (its entry of armourPackItemCount; 0 outside the table).
    int32_t armourValue(int32_t id) const;
    // What pack id has left to take: its full armour value until hits wear it down.
    int32_t GetArmourPoints(int32_t id) const;
    // Wears pack id down by up to `points` (never below 0) and returns what it took. Worn
    // through, the pack is used up: no longer owned, no longer worn, and whole again if bought.
    int32_t wearArmour(int32_t id, int32_t points);

    // The first wallet registers with the hub and survives scene changes; later copies leave.
    void awake() override;

private:
    int32_t read(const char* key, int32_t def = 0) const;
    void write(const char* key, int32_t value);
    void add(const char* key, int32_t quantity);
    bool spendOne(const char* key);
    static std::string armourKey(int32_t id);
    static std::string armourPointsKey(int32_t id);
};

}  // namespace yb
