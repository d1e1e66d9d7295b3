#include "game/data/EnemyModelMeta.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

EnemyModelMeta::EnemyModelMeta()
    : modelMetaId("1_2_1"), modelName("Dummy"), health(100), damage(1.0f), speed(1.0f), attackTime(10.0f),
      hitFactor(1.0f), fireRate(2.0f), delayTime(4.0f) {}

EnemyModelMeta::EnemyModelMeta(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return;
    }
    const bool verbose = log.wants(eng::LogLevel::Debug);  // the float lines cost more than the reading
    log.debug("EnemyModelMeta");
    fields::Fields f(*map);
    f.readText("id", modelMetaId);
    log.debug("id");
    f.readText("prefabName", modelName);
    f.readInt("health", 10, health);
    f.readFloat("damage", 1.0f, damage);
    log.debug("damage");
    f.readFloat("speed", 1.0f, speed);
    // The line is built as an argument, before debug() could drop it, so the level check has to
    // stand outside the call.
    if (verbose) log.debug(fields::Line(":: Float value speed ", speed));
    f.readFloat("attackTime", 5.0f, attackTime);
    f.readFloat("hitFactor", 1.0f, hitFactor);
    f.readFloat("fireRate", 2.0f, fireRate);
    if (verbose) log.debug(fields::Line(":: Float value fireRate ", fireRate));
    f.readFloat("delayTime", 8.0f, delayTime);
    if (verbose) log.debug(fields::Line(":: Float value delayTime ", delayTime));
}

}  // namespace yb
