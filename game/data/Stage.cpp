/*
 * Fills a stage from its map in the missions file. A single Fields object does most lookups, so
 * the reads stay cheap while they roughly follow the file's key order. An absent key leaves the
 * member's initial value, while the default passed here stands in for a null one: stageTime stays
 * 0 without its key and becomes 60 when the key holds null.
 */
#include "game/data/Stage.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using fields::Fields;

namespace {

void readFailedStrings(Fields& f, eng::Log& log, std::vector<std::string>& out) {
    const ZRValue* list = f.find("LevelFailedStrings");
    if (!list) return;
    const size_t n = fields::listSize(list);
    log.debug(fields::Line("zr ::  levelFailedString ", n));
    out.reserve(n);
    // Elements that are not maps or lack "failedText" are passed over, so the result can be
    // shorter than the logged count.
    fields::forEachMap(list, [&](const ZRMap* element) {
        if (!element) return;
        if (const ZRValue* text = element->GetDictionary().find("failedText")) out.push_back(ZRMap::TextOf(*text));
    });
}

void readBonus(Fields& f, eng::Log& log, std::vector<int32_t>& out) {
    const ZRMap* bonus = f.map("Bonus");
    if (!bonus) return;
    Fields b(*bonus);
    out.reserve(3);
    // Values are stored without their keys, so positions shift when one is absent: cash 5 and xp 7
    // without gold give [5, 7].
    for (const char* key : {"gold", "cash", "xp"})
        if (const ZRValue* v = b.find(key)) out.push_back(bonus->IntValueOf(*v, 0));
    log.debug("zr :: bonus exist");
}

}  // namespace

Stage::Stage(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("stage :: constructor : Mission map is null");
        return;
    }
    Fields f(*map);
    if (const ZRMap* player = f.map("PlayerMeta")) log.debug(fields::Line(" a iss ", player->GetIntValueForKey("index", 1)));
    f.readText("stageBriefings", stageBriefings);
    f.readInt("totalEnemies", 0, totalEnemies);
    f.readInt("stage", 0, stageMode);
    f.readFloat("fpsY", 3.0f, fpsY);
    f.readFloat("rotationX", 0.0f, rotationX);
    f.readFloat("stageTime", 60.0f, stageTime);
    f.readFloat("saveMeTime", 5.0f, saveMeTime);
    f.readFloat("timeForWaveGeneration", 60.0f, timeForWaveGeneration);
    f.readFloat("timeDecreasingFactor", 10.0f, timeDecreasingFactor);
    f.readPlayerPos(playerPos);
    f.readInt("bonus", 100, bonus);
    f.readInt("bonusCoins", 1, bonusCoins);
    f.readInt("buyPrice", 10, buyPrice);
    f.readInt("saveMeCost", 2, saveMeCost);
    readFailedStrings(f, log, levelFailedStrings);
    readBonus(f, log, bonusList);
    fields::readRecords(f.find("Tasks"), log, tasks);
    // Only an absent key leaves the optional empty; a value that is not a map still creates the
    // record, from null.
    if (const ZRValue* organiser = f.find("levelOrganiserMeta")) {
        const ZRMapRef* m = organiser->get<ZRMapRef>();
        levelOrganiserMeta.emplace(m ? m->get() : nullptr, log);
    }
}

}  // namespace yb
