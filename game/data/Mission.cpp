/*
 * Builds a mission from its map, the plain values first and the stage records last. A ZRMapError
 * from a read leaves the constructor, so no half-filled mission comes into being; MissionReader
 * catches it and rejects the whole file.
 */
#include "game/data/Mission.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

Mission::Mission(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: constructor : Mission map is null");
        return;
    }
    fields::Fields f(*map);
    f.readText("MissionBriefings", missionBriefings);
    f.readInt("MissionBonusPoints", 0, missionBonusPoints);
    f.readInt("isTimeDependent", 0, isTimeDependent);
    f.readInt("totalEnemies", 0, totalEnemies);
    f.readInt("missionMode", 0, missionMode);
    f.readFloat("fpsY", 3.0f, fpsY);
    f.readFloat("timeForWaveGeneration", 60.0f, timeForWaveGeneration);
    f.readFloat("timeDecreasingFactor", 10.0f, timeDecreasingFactor);
    f.readPlayerPos(playerPos);
    fields::readRecords(f.find("Stages"), log, stages);
}

}  // namespace yb
