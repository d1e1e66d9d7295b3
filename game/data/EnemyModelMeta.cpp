#include "game/data/EnemyModelMeta.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using namespace fields;

EnemyModelMeta::EnemyModelMeta()
    : modelMetaId("1_2_1"), modelName("Dummy"), health(100), damage(1.0f), speed(1.0f), attackTime(10.0f),
      hitFactor(1.0f), fireRate(2.0f), delayTime(4.0f) {}

EnemyModelMeta::EnemyModelMeta(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return;
    }
    log.debug("EnemyModelMeta");
    readText(*map, "id", modelMetaId);
    log.debug("id");
    readText(*map, "prefabName", modelName);
    readInt(*map, "health", 10, health);
    readFloat(*map, "damage", 1.0f, damage);
    log.debug("damage");
    readFloat(*map, "speed", 1.0f, speed);
    log.debug(":: Float value speed " + floatText(speed));
    readFloat(*map, "attackTime", 5.0f, attackTime);
    readFloat(*map, "hitFactor", 1.0f, hitFactor);
    readFloat(*map, "fireRate", 2.0f, fireRate);
    log.debug(":: Float value fireRate " + floatText(fireRate));
    readFloat(*map, "delayTime", 8.0f, delayTime);
    log.debug(":: Float value delayTime " + floatText(delayTime));
}

}  // namespace yb
