/*
 * Turns the character and gun tables into model lists and puts those lists on the two manager
 * objects. Both loaders read a table, give each entry its position as id, and share one stat
 * reader that keeps values and costs the same length. The placing function creates just the
 * managers the world lacks and fills them within one build batch.
 */
#include "content/economy/Catalogues.h"

#include <string>

#include "content/fighters/PlayerDataReader.h"
#include "engine/core/World.h"
#include "game/economy/WeaponManagerStore.h"
#include "game/economy/ZRCharacterManager.h"

namespace yb::content {

namespace {
using Reader = PlayerDataReader;

// Accepts whichever number type the table holds and converts it to float. A missing list gives an
// empty result, and entries that aren't numbers are skipped without a gap, so later numbers move
// up.
std::vector<float> numbers(const ZRMap& m, std::string_view key) {
    std::vector<float> out;
    auto list = m.GetList<ZRValue>(key);
    if (!list) return out;
    for (const ZRValue& v : *list) {
        if (auto* i = v.get<int32_t>()) out.push_back(static_cast<float>(*i));
        else if (auto* l = v.get<int64_t>()) out.push_back(static_cast<float>(*l));
        else if (auto* f = v.get<float>()) out.push_back(*f);
        else if (auto* d = v.get<double>()) out.push_back(static_cast<float>(*d));
    }
    return out;
}

// Works for both stat types, which need name, id, values and cost members. Ids are positions in
// the list.
template <class Stat>
std::vector<Stat> readStats(const ZRMap& entry) {
    std::vector<Stat> stats;
    for (const ZRMapRef& s : Reader::maps(entry, "stats")) {
        Stat stat;
        stat.name = Reader::text(*s, "name", "");
        stat.id = static_cast<int32_t>(stats.size());
        stat.values = numbers(*s, "values");
        // Costs pass through float, which holds whole numbers exactly up to 16,777,216.
        for (float c : numbers(*s, "cost")) stat.cost.push_back(static_cast<int32_t>(c));
        // Guarantees at least one level, so code may read the first value without checking.
        if (stat.values.empty()) stat.values.push_back(0.0f);
        // Must follow the line above, as it copies the final number of levels. Values 10, 20, 30
        // with the single cost 100 end up with costs 100, 0, 0; surplus costs are cut off.
        stat.cost.resize(stat.values.size(), 0);
        stats.push_back(std::move(stat));
    }
    return stats;
}
}  // namespace

std::vector<CharacterModel> loadCharacterCatalogue(eng::World& world) {
    std::vector<CharacterModel> out;
    const ZRMap& table = Reader::readTable(world, "characters.json");
    for (const ZRMapRef& e : Reader::maps(table, "characters")) {
        CharacterModel c;
        c.id = static_cast<int32_t>(out.size());
        c.name = Reader::text(*e, "name", "Player");
        c.characterCost = Reader::integer(*e, "cost", 0);
        c.characterTemplate = eng::Template{Reader::text(*e, "template", "Player")};
        c.PlayerHUDPortrait = Reader::text(*e, "portrait", "");
        c.upgradeItems = readStats<UpgradeItemCharacter>(*e);
        // Pads the list until DamageStat is a valid index. An empty list gets "Health" first and
        // then "Damage"; a list that already has an entry gets "Damage". Each addition is logged
        // with the character's name.
        while (c.upgradeItems.size() <= static_cast<size_t>(CharacterModel::DamageStat)) {
            UpgradeItemCharacter filler;
            filler.name = c.upgradeItems.empty() ? "Health" : "Damage";
            filler.id = static_cast<int32_t>(c.upgradeItems.size());
            filler.values = {0.0f};
            filler.cost = {0};
            c.upgradeItems.push_back(filler);
            world.log().warning("ZR :: character " + c.name + " lacks a " + filler.name + " stat in characters.json");
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<GunModel> loadGunCatalogue(eng::World& world) {
    std::vector<GunModel> out;
    const ZRMap& table = Reader::readTable(world, "guns.json");
    for (const ZRMapRef& e : Reader::maps(table, "guns")) {
        GunModel g;
        g.id = static_cast<int32_t>(out.size());
        g.name = Reader::text(*e, "name", "");
        g.weaponCost = Reader::integer(*e, "cost", 0);
        // Guns get no padding, so a gun without stats keeps an empty list.
        g.upgradeItems = readStats<UpgradeItem>(*e);
        out.push_back(std::move(g));
    }
    return out;
}

void placeEconomyCatalogues(eng::World& world) {
    // The catalogues must be filled before the managers wake and read the stored levels.
    eng::World::BuildBatch batch(world);
    // A manager that already exists is left alone, list included, so calling this again for a
    // later scene doesn't reload the tables.
    if (!ZRCharacterManager::isCreated(world)) {
        auto* characters = world.createObject("ZRCharacterManager")->addComponent<ZRCharacterManager>();
        characters->characterModels = loadCharacterCatalogue(world);
    }
    if (!WeaponManagerStore::isCreated(world)) {
        auto* guns = world.createObject("WeaponManagerStore")->addComponent<WeaponManagerStore>();
        guns->gunModels = loadGunCatalogue(world);
    }
}

}  // namespace yb::content
