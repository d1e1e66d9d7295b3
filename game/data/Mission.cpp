#include "game/data/Mission.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using namespace fields;

Mission::Mission(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: constructor : Mission map is null");
        return;
    }
    readText(*map, "MissionBriefings", missionBriefings);
    readInt(*map, "MissionBonusPoints", 0, missionBonusPoints);
    readInt(*map, "isTimeDependent", 0, isTimeDependent);
    readInt(*map, "totalEnemies", 0, totalEnemies);
    readInt(*map, "missionMode", 0, missionMode);
    readFloat(*map, "fpsY", 3.0f, fpsY);
    readFloat(*map, "timeForWaveGeneration", 60.0f, timeForWaveGeneration);
    readFloat(*map, "timeDecreasingFactor", 10.0f, timeDecreasingFactor);
    readPlayerPos(*map, playerPos);
    ZRIList stageList = map->GetIList("Stages");
    stages.reserve(stageList.size());
    for (size_t i = 0; i < stageList.size(); ++i) stages.emplace_back(stageList.mapAt(i).get(), log);
}

}  // namespace yb
