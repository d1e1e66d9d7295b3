/*
 * Reads one enemy group from its map: three numbers, two lists of model records and two lists of
 * per-wave counts. Both count lists go through readCounts, which appends in list order.
 */
#include "game/data/LevelEnemiesMeta.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using fields::Fields;

namespace {

// Elements without "count" add nothing.
void readCounts(const ZRValue* list, std::vector<int32_t>& out) {
    out.reserve(fields::listSize(list));
    fields::forEachMap(list, [&](const ZRMap* element) {
        // Skipped elements leave no gap: if the second of three lacks "count", the third one's
        // value lands at index 1. Positions match the waves only when every element has a count.
        if (!element) return;
        if (const ZRValue* count = element->GetDictionary().find("count")) out.push_back(element->IntValueOf(*count, 0));
    });
}

}  // namespace

LevelEnemiesMeta::LevelEnemiesMeta(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning(" Zr :: enemy Details null");
        return;
    }
    Fields f(*map);
    f.readInt("enemiesCount", 1, enemiesCount);
    f.readInt("initialCount", 1, initialCount);
    f.readInt("totalWaves", 1, totalWaves);
    fields::readRecords(f.find("initialMeta"), log, initialMeta);
    fields::readRecords(f.find("wavesMeta"), log, wavesMeta);
    if (const ZRValue* list = f.find("waveGenerationCount")) {
        log.debug(fields::Line("waveGenerationCountIList ", fields::listSize(list)));
        readCounts(list, waveGenerationCount);
    }
    readCounts(f.find("enemiesInWave"), enemiesInWaveArray);
}

}  // namespace yb
