#include "game/data/LevelOrganiserMeta.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

namespace {

// A present group key always makes its group, from nothing when the value is not an object.
void readGroup(fields::Fields& f, std::string_view key, eng::Log& log, std::optional<LevelEnemiesMeta>& out) {
    const ZRValue* v = f.find(key);
    if (!v) return;
    const ZRMapRef* group = v->get<ZRMapRef>();
    out.emplace(group ? group->get() : nullptr, log);
}

}  // namespace

LevelOrganiserMeta::LevelOrganiserMeta(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null");
        return;
    }
    fields::Fields f(*map);
    f.readBool("shouldReadMeta", false, shouldReadMeta);
    f.readInt("totalEnemies", 0, totalEnemies);
    readGroup(f, "soldierEnemies", log, soldiersMeta);
    readGroup(f, "tankEnemies", log, tankEnemies);
    readGroup(f, "heliEnemies", log, heliEnemies);
}

}  // namespace yb
