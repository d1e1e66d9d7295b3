#include "game/data/LevelEnemiesMeta.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using namespace fields;

namespace {

void readModels(const ZRMap& map, std::string_view key, eng::Log& log, std::vector<EnemyModelMeta>& out) {
    ZRIList list = map.GetIList(key);
    for (size_t i = 0; i < list.size(); ++i) out.emplace_back(list.mapAt(i).get(), log);
}

// Elements without "count" add nothing.
void readCounts(const ZRIList& list, std::vector<int32_t>& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        ZRMapRef element = list.mapAt(i);
        if (element && element->ContainsProperty("count")) out.push_back(element->GetIntValueForKey("count", 0));
    }
}

}  // namespace

LevelEnemiesMeta::LevelEnemiesMeta(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning(" Zr :: enemy Details null");
        return;
    }
    readInt(*map, "enemiesCount", 1, enemiesCount);
    readInt(*map, "initialCount", 1, initialCount);
    readInt(*map, "totalWaves", 1, totalWaves);
    readModels(*map, "initialMeta", log, initialMeta);
    readModels(*map, "wavesMeta", log, wavesMeta);
    if (map->ContainsProperty("waveGenerationCount")) {
        ZRIList list = map->GetIList("waveGenerationCount");
        log.debug("waveGenerationCountIList " + std::to_string(list.size()));
        readCounts(list, waveGenerationCount);
    }
    readCounts(map->GetIList("enemiesInWave"), enemiesInWaveArray);
}

}  // namespace yb
