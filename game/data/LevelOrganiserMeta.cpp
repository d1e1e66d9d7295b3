#include "game/data/LevelOrganiserMeta.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using namespace fields;

namespace {

// A present group key always makes its group, from nothing when the value is not an object.
void readGroup(const ZRMap& map, std::string_view key, eng::Log& log, std::optional<LevelEnemiesMeta>& out) {
    if (!map.ContainsProperty(key)) return;
    ZRMapRef group = map.Item(key);
    out.emplace(group.get(), log);
}

}  // namespace

LevelOrganiserMeta::LevelOrganiserMeta(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null");
        return;
    }
    readBool(*map, "shouldReadMeta", false, shouldReadMeta);
    readInt(*map, "totalEnemies", 0, totalEnemies);
    readGroup(*map, "soldierEnemies", log, soldiersMeta);
    readGroup(*map, "tankEnemies", log, tankEnemies);
    readGroup(*map, "heliEnemies", log, heliEnemies);
}

}  // namespace yb
