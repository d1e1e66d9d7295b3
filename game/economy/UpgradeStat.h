#pragma once
// UpgradeStat: one upgradeable stat of a catalogue entry (a gun or a character): a level index
// into parallel tables of values and cash prices, level 0 being the free base level. The level
// is kept in the preferences store under prefix + owner id + stat name.
#include <cstdint>
#include <string>
#include <vector>

namespace eng { class PlayerPrefs; }

namespace yb {

class UpgradeStat {
public:
    std::string name;
    int32_t id = 0;               // position of the stat in its owner's list
    std::vector<float> values;    // value at each level, level 0 first
    std::vector<int32_t> cost;    // cash price to reach each level; entry 0 is the free base
    int32_t purchasedIndex = 0;   // current level

    explicit UpgradeStat(const char* keyPrefix) : prefix_(keyPrefix) {}

    // Writes level 0 when nothing is stored yet, then takes the stored level.
    void initializeItem(eng::PlayerPrefs& prefs, int32_t ownerId);
    // One level up, never past the last entry of `values`; the result is stored.
    void incrementPurchasedIndex(eng::PlayerPrefs& prefs, int32_t ownerId);
    void setPurchasedIndex(int32_t index) { purchasedIndex = index; }

    float GetCurrentItemValues() const { return GetItemValuesById(purchasedIndex); }
    int32_t GetCurrentItemCost() const { return GetItemCostById(purchasedIndex); }
    // Out-of-range levels read as 0, so a short table in the content cannot crash a screen.
    float GetItemValuesById(int32_t level) const;
    int32_t GetItemCostById(int32_t level) const;

    int32_t lastLevel() const { return values.empty() ? 0 : static_cast<int32_t>(values.size()) - 1; }
    bool atLastLevel() const { return purchasedIndex >= lastLevel(); }
    // The price of the next level; 0 at the last level, where there is nothing left to buy.
    int32_t nextLevelCost() const { return atLastLevel() ? 0 : GetItemCostById(purchasedIndex + 1); }
    // The value of the last level: the scale of the stat's bars.
    float maxValue() const { return values.empty() ? 0.0f : values.back(); }

    std::string key(int32_t ownerId) const;

private:
    const char* prefix_;
};

// A stat value as the game's whole numbers take it: nearest, halves to the even neighbour,
// within 16 bits.
int16_t roundToShort(float value);

}  // namespace yb
