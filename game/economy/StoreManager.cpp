/*
 * Keeps balances, consumables and armour as integers in the preferences store, with every change
 * made as a fresh read followed by a write. Armour is spread over linked records: the selected
 * pack, an owned flag for each pack and the points each has left. wearArmour ties these together
 * and updates them all when a pack runs out.
 */
#include "game/economy/StoreManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/LongLivedManager.h"

namespace yb {

bool& StoreManager::isCreated(eng::World& world) { return yb::isCreated<StoreManager>(world); }

void StoreManager::awake() { registerLongLived(*this, &GameController::storeManager, DuplicateRemoval::EndOfFrame); }

int32_t StoreManager::read(const char* key, int32_t def) const { return world().prefs().getInt(key, def); }
void StoreManager::write(const char* key, int32_t value) { world().prefs().setInt(key, value); }
// A key never written reads as 0, so the first gift starts the count; a negative quantity would
// lower it.
void StoreManager::add(const char* key, int32_t quantity) { write(key, read(key) + quantity); }
std::string StoreManager::armourKey(int32_t id) { return PurchaseArmourPrefix + std::to_string(id); }
std::string StoreManager::armourPointsKey(int32_t id) { return ArmourPointsPrefix + std::to_string(id); }

// The lower stock is already stored when the caller gets true, and a refusal writes nothing.
bool StoreManager::spendOne(const char* key) {
    const int32_t stock = read(key);
    if (stock <= 0) return false;
    write(key, stock - 1);
    return true;
}

int32_t StoreManager::GetTotalCoinsCount() const { return read(CoinsKey); }
void StoreManager::addCoins(int32_t quantity) { add(CoinsKey, quantity); }
// A stored -20 counts as 0, so consuming 50 leaves -50 and not -70.
void StoreManager::consumeCoins(int32_t quantity) { write(CoinsKey, std::max(read(CoinsKey), 0) - quantity); }

int32_t StoreManager::GetTotalCashCount() const { return read(CashKey); }
void StoreManager::addCash(int32_t quantity) { add(CashKey, quantity); }
void StoreManager::consumeCash(int32_t quantity) { write(CashKey, std::max(read(CashKey), 0) - quantity); }

int32_t StoreManager::GetTotalXPCount() const { return read(XPKey); }
void StoreManager::addXP(int32_t quantity) { add(XPKey, quantity); }

int32_t StoreManager::GetTotalSpins() const { return read(SpinsKey); }
void StoreManager::addSpins(int32_t quantity) { add(SpinsKey, quantity); }
// Clamped after the subtraction, so at 0 the count stays 0.
void StoreManager::consumeSpin() { write(SpinsKey, std::max(read(SpinsKey) - 1, 0)); }

int32_t StoreManager::GetMediPackCount() const { return read(MediPacksKey); }
void StoreManager::GiveMediPack(int32_t quantity) { add(MediPacksKey, quantity); }
int32_t StoreManager::GetMissileCount() const { return read(MissilesKey); }
void StoreManager::GiveMissile(int32_t quantity) { add(MissilesKey, quantity); }
int32_t StoreManager::GetAirStrikeCount() const { return read(AirStrikesKey); }
void StoreManager::GiveAirStrike(int32_t quantity) { add(AirStrikesKey, quantity); }
int32_t StoreManager::GetGernadesCount() const { return read(GrenadesKey); }
void StoreManager::GiveGernades(int32_t quantity) { add(GrenadesKey, quantity); }

bool StoreManager::consumeMediPack() { return spendOne(MediPacksKey); }
bool StoreManager::consumeMissile() { return spendOne(MissilesKey); }
bool StoreManager::consumeAirStrike() { return spendOne(AirStrikesKey); }

// The default has to be NoArmour, because 0 is the id of a pack.
int32_t StoreManager::GetSelectedArmour() const { return read(SelectedArmourKey, NoArmour); }
void StoreManager::SetSelectedArmour(int32_t id) { write(SelectedArmourKey, id); }
void StoreManager::SetSelectedArmourNone() { write(SelectedArmourKey, NoArmour); }
bool StoreManager::isArmourPurchased(int32_t id) const { return read(armourKey(id).c_str()) != 0; }
void StoreManager::setArmourPurchased(int32_t id) { write(armourKey(id).c_str(), 1); }
void StoreManager::consumeArmour(int32_t id) { write(armourKey(id).c_str(), 0); }

int32_t StoreManager::armourValue(int32_t id) const {
    if (id < 0 || id >= static_cast<int32_t>(armourPackItemCount.size())) return 0;
    return armourPackItemCount[static_cast<size_t>(id)];
}

// Without stored points a pack counts as whole, so buying one needs no points written: with the
// default table pack 1 starts at 140.
int32_t StoreManager::GetArmourPoints(int32_t id) const { return read(armourPointsKey(id).c_str(), armourValue(id)); }

int32_t StoreManager::wearArmour(int32_t id, int32_t points) {
    // Raised to at least 0 because std::clamp below needs an upper bound no lower than its lower
    // one.
    const int32_t left = std::max(GetArmourPoints(id), 0);
    // With 10 points left, a request for 25 takes 10; a negative request takes 0.
    const int32_t taken = std::clamp(points, 0, left);
    if (left - taken > 0) {
        write(armourPointsKey(id).c_str(), left - taken);
        return taken;
    }
    // Deleting the key instead of storing 0 lets GetArmourPoints fall back to the full value after
    // a new purchase.
    world().prefs().deleteKey(armourPointsKey(id));
    consumeArmour(id);
    // When a different pack is selected, that selection is kept.
    if (GetSelectedArmour() == id) SetSelectedArmourNone();
    return taken;
}

}  // namespace yb
