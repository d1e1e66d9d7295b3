#include "game/data/Stage.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using namespace fields;

namespace {

void readFailedStrings(const ZRMap& map, eng::Log& log, std::vector<std::string>& out) {
    if (!map.ContainsProperty("LevelFailedStrings")) return;
    ZRIList list = map.GetIList("LevelFailedStrings");
    log.debug("zr ::  levelFailedString " + std::to_string(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        ZRMapRef element = list.mapAt(i);
        if (element && element->ContainsProperty("failedText"))
            out.push_back(ZRMap::TextOf(element->GetProperty("failedText")));
    }
}

void readBonus(const ZRMap& map, eng::Log& log, std::vector<int32_t>& out) {
    ZRMapRef bonus = map.Item("Bonus");
    if (!bonus) return;
    for (const char* key : {"gold", "cash", "xp"})
        if (bonus->ContainsProperty(key)) out.push_back(bonus->GetIntValueForKey(key, 0));
    log.debug("zr :: bonus exist");
}

}  // namespace

void readPlayerPos(const ZRMap& map, eng::Vec3& pos) {
    if (!map.ContainsProperty("playerPosX") || !map.ContainsProperty("playerPosY") || !map.ContainsProperty("playerPosZ"))
        return;
    pos = eng::Vec3(static_cast<float>(map.GetDoubleValueForKey("playerPosX", 0.0)),
                    static_cast<float>(map.GetDoubleValueForKey("playerPosY", 0.0)),
                    static_cast<float>(map.GetDoubleValueForKey("playerPosZ", 0.0)));
}

Stage::Stage(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("stage :: constructor : Mission map is null");
        return;
    }
    if (ZRMapRef player = map->Item("PlayerMeta"))
        log.debug(" a iss " + std::to_string(player->GetIntValueForKey("index", 1)));
    readText(*map, "stageBriefings", stageBriefings);
    readInt(*map, "totalEnemies", 0, totalEnemies);
    readInt(*map, "stage", 0, stageMode);
    readFloat(*map, "fpsY", 3.0f, fpsY);
    readFloat(*map, "rotationX", 0.0f, rotationX);
    readFloat(*map, "stageTime", 60.0f, stageTime);
    readFloat(*map, "saveMeTime", 5.0f, saveMeTime);
    readFloat(*map, "timeForWaveGeneration", 60.0f, timeForWaveGeneration);
    readFloat(*map, "timeDecreasingFactor", 10.0f, timeDecreasingFactor);
    readPlayerPos(*map, playerPos);
    readInt(*map, "bonus", 100, bonus);
    readInt(*map, "bonusCoins", 1, bonusCoins);
    readInt(*map, "buyPrice", 10, buyPrice);
    readInt(*map, "saveMeCost", 2, saveMeCost);
    readFailedStrings(*map, log, levelFailedStrings);
    readBonus(*map, log, bonusList);
    ZRIList taskList = map->GetIList("Tasks");
    for (size_t i = 0; i < taskList.size(); ++i) tasks.emplace_back(taskList.mapAt(i).get(), log);
    if (map->ContainsProperty("levelOrganiserMeta")) levelOrganiserMeta.emplace(map->Item("levelOrganiserMeta").get(), log);
}

}  // namespace yb
